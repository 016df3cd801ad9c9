#pragma once

#include <cstddef>

#include "fields/DecodedMessage.h"
#include "fields/FieldRecord.h"
#include "fields/FieldValue.h"

namespace member_read_detail {

inline const Zeb1MessageFields& FieldsOf(const DecodedMessage& message, const Zeb1MessageFields*) {
    return message.zeb1;
}
inline const Zeb3ReportFields& FieldsOf(const DecodedMessage& message, const Zeb3ReportFields*) {
    return message.zeb3;
}
inline const BganStatusFields& FieldsOf(const DecodedMessage& message, const BganStatusFields*) {
    return message.bgan;
}

template <typename Fields, typename Value>
Fields* HolderOf(Value Fields::*);

}  // namespace member_read_detail

// Reads a member of one reading's fields (&Zeb3ReportFields::m_tamper) from
// the decoded message, as a field table's row names it.
template <auto Member>
FieldValue MemberRead(const FieldRecord& record, std::size_t index) {
    using namespace member_read_detail;
    return FieldValue::Of(FieldsOf(record.message, decltype(HolderOf(Member)){nullptr}).*Member,
                          index);
}
