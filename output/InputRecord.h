#pragma once

#include <string_view>

#include "fields/FieldRecord.h"
#include "intake/InputResolver.h"

// The record that the field tables read for one input, as every writer of
// output/ makes it: the input as named, its texts and its decoded message.
FieldRecord InputRecord(std::string_view input, const ResolvedInput& resolved,
                        const DecodedMessage& message);
