#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "output/MapProperty.h"

// The description of a point in an XML map (KML, GPX): "key: value" for each
// property, escaped for XML (and so for HTML), with `separator` between.
// Empty texts and null values are left out; flags read yes or no.
class MapDescription {
public:
    static void Append(std::string& out, const std::vector<MapProperty>& properties,
                       std::size_t count, std::string_view separator);
};
