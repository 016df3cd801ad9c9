#pragma once

#include <span>

#include "fields/FieldFamily.h"

// Every field of an input's report: the message's own, a mail's gateway
// fields, then each reading, in the JSON report's order. JSON, CSV and the
// text report walk this list; a new message kind is a family of its own,
// added here.
class MessageFields {
public:
    static std::span<const FieldFamily* const> Families();

    // The reading that `tab` shows for the message; none when the message has
    // none of that tab's (an invalid message on "ZEB-3 && Up").
    static const FieldFamily* OnTab(ReadingTab tab, const FieldRecord& record);
};
