/*
 * Answers which payload bits a shown value comes from, without giving the value itself. The
 * message type picks the report kind, and each kind has a function that takes its bits from the
 * same layout rows the decoder reads. Only BIT and confirmation reports look further into the
 * payload, because there the bits that count depend on other values in it. An empty source means
 * that the report does not show the field.
 */
#include "decode/Zeb3BitSources.h"

#include <span>

#include "decode/Zeb3ReportDecoder.h"
#include "decode/Zeb3ReportLayout.h"

using namespace Zeb3Layout;

namespace {

// The fields that a layout row fills, by the member the row names.
struct FlagMember {
    Zeb3Field field;
    std::int32_t Zeb3ReportFields::*member;
};
// A field that a layout row fills needs an entry here; without one FromRows finds no member for it
// and returns an empty source.
constexpr FlagMember kRowMembers[] = {
    {Zeb3Field::Tamper, &F::m_tamper},
    {Zeb3Field::PowerOn, &F::m_powerOn},
    {Zeb3Field::BitScheduled, &F::m_bitScheduled},
    {Zeb3Field::Commanded, &F::m_commanded},
    {Zeb3Field::PowerFault, &F::m_powerFault},
    {Zeb3Field::GpsFault, &F::m_gpsFault},
    {Zeb3Field::ModemFault, &F::m_modemFault},
    {Zeb3Field::MoteFault, &F::m_moteFault},
    {Zeb3Field::BatteryLevel, &F::m_batteryLevel},
    {Zeb3Field::DischargeRate, &F::m_dischargeRate},
    {Zeb3Field::Valid, &F::m_valid},
    {Zeb3Field::AntennaLost, &F::m_antennaLost},
    {Zeb3Field::PrevSuppressed, &F::m_prevSuppressed},
    {Zeb3Field::PositionScheduled, &F::m_positionScheduled},
    {Zeb3Field::MotionDetected, &F::m_motionDetected},
    {Zeb3Field::Trigger1, &F::m_trigger1},
    {Zeb3Field::Trigger2, &F::m_trigger2},
    {Zeb3Field::Trigger3, &F::m_trigger3},
    {Zeb3Field::Trigger4, &F::m_trigger4},
};

// Goes from field to member, then from member to row. A layout without that member gives an empty
// source: Tamper asked of kPositionLayout yields nothing.
BitSource FromRows(std::span<const Row> layout, Zeb3Field field) {
    BitSource source;
    for (const FlagMember& entry : kRowMembers) {
        if (entry.field != field) continue;
        for (const Row& row : layout)
            if (row.field == entry.member) source.Add(row.bits);
    }
    return source;
}

BitSource FromRuns(std::span<const BitField> runs) {
    BitSource source;
    for (BitField run : runs) source.Add(run);
    return source;
}

BitSource FromCoordinate(const PackedCoordinate& c) {
    return {c.sign, c.degrees, c.minutes, c.thousandthsHigh, c.thousandthsLow};
}

// Raw and adjusted coordinates of position and combined reports; an adjusted
// coordinate also depends on the valid flag.
BitSource PositionSource(std::span<const Row> layout, Zeb3Field field) {
    switch (field) {
        case Zeb3Field::RawLatitude: return FromCoordinate(kLatitude);
        case Zeb3Field::RawLongitude: return FromCoordinate(kLongitude);
        case Zeb3Field::AdjustedLatitude:
        case Zeb3Field::AdjustedLongitude: {
            // Both layouts passed in hold a valid row, so the source is that one bit followed by
            // the five runs of the coordinate.
            BitSource source = FromRows(layout, Zeb3Field::Valid);
            source.Add(FromCoordinate(field == Zeb3Field::AdjustedLatitude ? kLatitude : kLongitude));
            return source;
        }
        default: return FromRows(layout, field);
    }
}

BitSource BitReportSource(const Payload& payload, Zeb3Field field) {
    Zeb3ReportFields fields;
    // The arrangement depends on decoded values, so the payload is decoded into scratch fields
    // that are then dropped.
    const auto battery = Zeb3ReportDecoder::Decode(payload, fields).battery;
    // With a discharge rate of 3 both battery fields below come out empty. With rate 0 and a count
    // of 262143 both have bits, since the marker itself is read from the count's bits.
    if (field == Zeb3Field::TransmitCount)
        return battery == BatteryArrangement::LevelAndRate ? BitSource{} : FromRuns(kTransmitCount);
    if (field == Zeb3Field::BatteryLife)
        return battery == BatteryArrangement::BatteryLife ? FromRuns(kBatteryLife) : BitSource{};
    return FromRows(kBitLayout, field);
}

BitSource PositionReportSource(Zeb3Field field) {
    // Only this kind has a satellite count; the combined report uses the same three bits for its
    // discharge rate.
    if (field == Zeb3Field::SatelliteCount) return {kSatelliteCode};
    return PositionSource(kPositionLayout, field);
}

// The combined report shows its type as the C&C text; type 30 is rejected.
BitSource CombinedSource(Zeb3Field field) {
    if (field == Zeb3Field::CcConfirmation || field == Zeb3Field::Rejected) return {kType};
    return PositionSource(kCombinedLayout, field);
}

BitSource CcConfirmationSource(const Payload& payload, Zeb3Field field) {
    if (field == Zeb3Field::Rejected) return {kRejected};
    if (field != Zeb3Field::CcConfirmation) return {};
    // The count byte belongs to the source because it decides how many digits show. A count of 3
    // gives byte 1, both halves of byte 2 and the high half of byte 3.
    BitSource source{kDigitCount};
    const int count = Zeb3ReportDecoder::CcDigitCount(payload);
    for (int i = 0; i < count; ++i) source.Add(CcDigit(i));
    return source;
}

BitSource BeaconSource(Zeb3Field field) {
    if (field == Zeb3Field::DateTime) return FromRuns(kBeaconDateTime);
    if (field == Zeb3Field::SequenceNumber) return FromRuns(kSequenceNumber);
    return {};
}

}  // namespace

BitSource Zeb3BitSources::Of(const Payload& payload, Zeb3Field field) {
    switch (Zeb3ReportDecoder::KindOfType(Zeb3ReportDecoder::MessageType(payload))) {
        case Zeb3Kind::Bit: return BitReportSource(payload, field);
        case Zeb3Kind::Position: return PositionReportSource(field);
        case Zeb3Kind::CcConfirmation: return CcConfirmationSource(payload, field);
        case Zeb3Kind::Beacon: return BeaconSource(field);
        case Zeb3Kind::Combined: return CombinedSource(field);
        case Zeb3Kind::NotAReport: return {};
    }
    return {};
}
