#pragma once

#include <cstddef>
#include <optional>

#include "fields/FieldRecord.h"
#include "fields/FieldValue.h"

// The rows of a reading's fix check read its check in the record: `Fix`
// names it (&FieldRecord::zeb3Fix), as a field table's row does.
template <std::optional<FixCheck> FieldRecord::*Fix>
FieldValue FixDistance(const FieldRecord& record, std::size_t) {
    const std::optional<FixCheck>& check = record.*Fix;
    return check ? FieldValue::Real(check->distanceKm) : FieldValue::Null();
}

template <std::optional<FixCheck> FieldRecord::*Fix>
FieldValue FixWithin(const FieldRecord& record, std::size_t) {
    const std::optional<FixCheck>& check = record.*Fix;
    return check && check->withinCircle ? FieldValue::Number(*check->withinCircle ? 1 : 0)
                                        : FieldValue::Null();
}

template <std::optional<FixCheck> FieldRecord::*Fix>
bool HasFixCheck(const FieldRecord& record) {
    return (record.*Fix).has_value();
}

template <std::optional<FixCheck> FieldRecord::*Fix>
bool HasFixCircle(const FieldRecord& record) {
    return (record.*Fix).has_value() && (record.*Fix)->withinCircle.has_value();
}
