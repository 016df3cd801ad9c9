#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fields/FieldKind.h"

// A coordinate value's texts as the reports write them: the page's text form
// (LatitudeText, LongitudeText) and its decimal degrees (DegreesText; empty
// for none). The few values that a run repeats over and over (zero, the
// bias, the invalid-position values) are kept, so that they are made once.
class CoordinateTexts {
public:
    struct Texts {
        std::string shown;
        std::string degrees;
    };

    // `kind` is FieldKind::Latitude or FieldKind::Longitude. The texts stay
    // valid until the next call.
    const Texts& Of(std::int32_t value, FieldKind kind);

private:
    static constexpr std::size_t kKept = 4;
    struct Entry {
        std::int32_t value = 0;
        bool filled = false;
        Texts texts;
    };
    struct Kept {
        std::array<Entry, kKept> entries;
        std::size_t next = 0;  // the entry to replace next
    };

    Kept m_latitudes;
    Kept m_longitudes;
};
