#pragma once

#include <span>

#include "fields/FieldFamily.h"

// Every field of an input's report: the message's own, then each reading in
// the JSON report's order. JSON, CSV and the text report walk this list; a
// new message kind is a family of its own, added here.
class MessageFields {
public:
    static std::span<const FieldFamily* const> Families();
};
