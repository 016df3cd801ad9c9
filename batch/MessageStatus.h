#pragma once

#include <string>

#include "output/MapFamily.h"
#include "fields/DecodedMessage.h"

// The list's short status of a message in one reading (ZEB-3 & Up or
// ZEB-1): its alarms, faults and battery, under the pages' own labels,
// joined by ", "; empty when nothing is set.
class MessageStatus {
public:
    static std::string Text(const DecodedMessage& message, MapFamily family);
};
