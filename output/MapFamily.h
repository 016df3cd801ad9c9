#pragma once

// Which reading of a payload puts its position on a map: only the operator
// knows the device's family.
enum class MapFamily { Zeb3, Zeb1 };
