#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "decode/Payload.h"
#include "decode/Zeb3ReportLayout.h"
#include "tests/geo/CoordinateEdges.h"

// Payloads that carry the coordinate values of kCoordinateEdges, for the
// tests that hold every output to the one rule of a place.
namespace edge_payloads {

inline constexpr std::int32_t kDegree = 60000;
// The axis not under test of a ZEB-3 report holds an ordinary place.
inline constexpr std::int32_t kOtherLatitude = 10 * kDegree, kOtherLongitude = 20 * kDegree;
// With a bias, the raw value lies 60 degrees away and the bias brings it back.
inline constexpr std::int32_t kBias = 60 * kDegree;

inline void PutBits(Payload& payload, BitField field, std::uint32_t value) {
    if (value >= 1u << field.width) throw std::invalid_argument("the bits cannot hold the value");
    payload[field.byte] = static_cast<std::uint8_t>(payload[field.byte] | value << field.firstBit);
}

inline void PutCoordinate(Payload& payload, const Zeb3Layout::PackedCoordinate& bits, int sign,
                          int degrees, int minutes, int thousandths) {
    PutBits(payload, bits.sign, sign < 0 ? 1 : 0);
    PutBits(payload, bits.degrees, static_cast<std::uint32_t>(degrees));
    PutBits(payload, bits.minutes, static_cast<std::uint32_t>(minutes));
    PutBits(payload, bits.thousandthsHigh, static_cast<std::uint32_t>(thousandths >> 8));
    PutBits(payload, bits.thousandthsLow, static_cast<std::uint32_t>(thousandths & 0xFF));
}

inline void PutValue(Payload& payload, const Zeb3Layout::PackedCoordinate& bits, std::int32_t value) {
    const std::int32_t magnitude = value < 0 ? -value : value;
    PutCoordinate(payload, bits, value < 0 ? -1 : 1, magnitude / kDegree, magnitude / 1000 % 60,
                  magnitude % 1000);
}

// A ZEB-3 position report with a valid fix.
inline Payload Zeb3Position() {
    Payload payload{};
    PutBits(payload, Zeb3Layout::kType, 17);
    PutBits(payload, {3, 7}, 1);  // valid
    return payload;
}

// A ZEB-3 report whose adjusted position puts the edge's value of `sign` on
// its axis, and the bias that takes it there.
struct Zeb3Case {
    Payload payload;
    std::int32_t biasLatitude = 0;
    std::int32_t biasLongitude = 0;
};

// The edge as the report's bits hold it, where they can: a latitude of 128
// degrees and more is reached by a bias alone.
inline bool BitsHold(const CoordinateEdge& edge) {
    return edge.degrees <= (edge.kind == CCoordinate::kLatitudeKind ? 127 : 255);
}

inline Zeb3Case Unbiased(const CoordinateEdge& edge, int sign) {
    Zeb3Case c{Zeb3Position()};
    if (edge.kind == CCoordinate::kLatitudeKind) {
        PutCoordinate(c.payload, Zeb3Layout::kLatitude, sign, edge.degrees, edge.minutes, edge.thousandths);
        PutValue(c.payload, Zeb3Layout::kLongitude, kOtherLongitude);
    } else {
        PutValue(c.payload, Zeb3Layout::kLatitude, kOtherLatitude);
        PutCoordinate(c.payload, Zeb3Layout::kLongitude, sign, edge.degrees, edge.minutes, edge.thousandths);
    }
    return c;
}

// The bias points away from the value's hemisphere: raw = value + bias.
inline Zeb3Case Biased(const CoordinateEdge& edge, int sign) {
    const bool latitude = edge.kind == CCoordinate::kLatitudeKind;
    const std::int32_t bias = -sign * kBias;
    Zeb3Case c{Zeb3Position(), latitude ? bias : 0, latitude ? 0 : bias};
    PutValue(c.payload, Zeb3Layout::kLatitude, latitude ? edge.Value(sign) + bias : kOtherLatitude);
    PutValue(c.payload, Zeb3Layout::kLongitude, latitude ? kOtherLongitude : edge.Value(sign) + bias);
    return c;
}

inline const CoordinateEdge& EdgeNamed(const std::string& name) {
    for (const CoordinateEdge& edge : kCoordinateEdges)
        if (name == edge.name) return edge;
    throw std::invalid_argument(name);
}

// The ZEB-1 fields of 24 bits reach the edges they can: 90 and 180 degrees at
// 0x800000, the invalid-position value on either side of it, and for a
// latitude the top of the field back at 0.
struct Zeb1Edge {
    const char* name;
    std::uint32_t bits;
    const char* edge;
    int sign;
};

inline const Zeb1Edge kZeb1Edges[] = {
    {"Latitude0", 0x000000, "Latitude0", +1},
    {"Latitude89_59_998N", 0x7FFFFE, "Latitude89_59_998", +1},
    {"Latitude89_59_999N", 0x7FFFFF, "Latitude89_59_999", +1},
    {"Latitude90N", 0x800000, "Latitude90", +1},
    {"Latitude89_59_999S", 0x800001, "Latitude89_59_999", -1},
    {"Latitude89_59_998S", 0x800002, "Latitude89_59_998", -1},
    {"LatitudeTopOfTheBits", 0xFFFFFF, "Latitude0", -1},
    {"Longitude89_59_998E", 0x3FFFFF, "Longitude89_59_998", +1},
    {"Longitude90E", 0x400000, "Longitude90", +1},
    {"Longitude180E", 0x800000, "Longitude180", +1},
    {"Longitude90W", 0xC00000, "Longitude90", -1},
    {"Longitude89_59_998W", 0xC00001, "Longitude89_59_998", -1},
};

// A ZEB-1 position with status (kind 0) with the edge's field on its axis
// and the other axis at 45 degrees: 0x400000 of latitude, 0x200000 of longitude.
inline Payload Zeb1Position(const Zeb1Edge& c) {
    Payload payload{0, 0x40, 0, 0, 0x20, 0, 0, 0, 0};
    const std::size_t first = EdgeNamed(c.edge).kind == CCoordinate::kLatitudeKind ? 1 : 4;
    for (std::size_t i = 0; i < 3; ++i) payload[first + i] = static_cast<std::uint8_t>(c.bits >> (16 - 8 * i));
    return payload;
}

}  // namespace edge_payloads
