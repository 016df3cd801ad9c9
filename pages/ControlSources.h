#pragma once

#include <bitset>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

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

// Where each decoded control of a page reads its value from, for the message
// the page shows now. Its tooltips name the bits and their raw values; the
// window asks it which payload digits to mark while one shows.
class ControlSources {
public:
    // Looks every row's controls up with `of(field, index)`, the decoder's
    // description of its bits for the payload, and gives each control its
    // tooltip: the bits' description, or none where the control is disabled
    // or hidden or its value is read from no bits.
    template <class Field, class Lookup>
    void Apply(CDialog& page, const Payload& payload, std::span<const SourceRow<Field>> rows, Lookup of) {
        m_sources.clear();
        for (const SourceRow<Field>& row : rows)
            for (std::size_t index = 0; index < row.count; ++index)
                m_sources.emplace_back(row.firstId + static_cast<int>(index), of(row.field, index));
        ShowToolTips(page, payload);
    }

    // The payload digits that hold the control's bits; none for a control
    // that shows no decoded value.
    std::bitset<BitSource::kHexDigitCount> DigitsOf(int controlId) const;

private:
    void ShowToolTips(CDialog& page, const Payload& payload) const;

    std::vector<std::pair<int, BitSource>> m_sources;
};
