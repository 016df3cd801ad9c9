#pragma once

#include <cstddef>

#include "fields/DecodedMessage.h"
#include "fields/FieldRecord.h"
#include "fields/FieldValue.h"

// Reads a member of one reading's fields from the decoded message: `Reading`
// names the reading in the message (&DecodedMessage::zeb3), `Member` the
// field in it (&Zeb3ReportFields::m_tamper), as a field table's row does.
template <auto Reading, auto Member>
FieldValue MemberRead(const FieldRecord& record, std::size_t index) {
    return FieldValue::Of(record.message.*Reading.*Member, index);
}
