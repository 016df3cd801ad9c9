#pragma once

#include <string>

#include "fields/DecodedMessage.h"
#include "output/MapFamily.h"

// The list's short status of a message in one reading (ZEB-3 & Up or
// ZEB-1): the fields that the field tables give a status part (a missing
// fix, alarms, faults, battery), under the pages' own labels, joined by
// ", "; empty when nothing is set.
class MessageStatus {
public:
    static std::string Text(const DecodedMessage& message, MapFamily family);
};
