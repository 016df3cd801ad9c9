#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "decode/BitSource.h"
#include "decode/Payload.h"

class CDialog;

// One row of a page's table of decoded controls: `count` controls numbered
// from `firstId` up show `field` for indexes 0 to count - 1 (alarms,
// channels, audio bits); most rows are one control.
template <class Field>
struct SourceRow {
    int firstId;
    Field field;
    std::size_t count = 1;
};

// The value a control shows: its field, and the index for a counted row.
template <class Field>
struct SourceKey {
    Field field;
    std::size_t index;
};

// The field that control `id` shows; none for a control the table does not list.
template <class Field>
std::optional<SourceKey<Field>> FindSource(std::span<const SourceRow<Field>> rows, int id) {
    for (const SourceRow<Field>& row : rows)
        if (id >= row.firstId && id < row.firstId + static_cast<int>(row.count))
            return SourceKey<Field>{row.field, static_cast<std::size_t>(id - row.firstId)};
    return std::nullopt;
}

// A control's tooltip: the description of the bits its value was read from,
// one line per run; none where the control is disabled or hidden, or its
// value was read from no bits.
std::string SourceToolTip(const CDialog& page, int id, const BitSource& source, const Payload& payload);
