/*
 * Tells which payload bits a ZEB-1 value comes from. Of reads the message kind first, as the same
 * byte means different things in different kinds, and passes the field on to the function for that
 * kind. The runs come from the layout constants or, through FromRows, from a row table; a field
 * that the kind does not carry gives an empty source.
 */
#include "decode/Zeb1BitSources.h"

#include "decode/Zeb1MessageLayout.h"

using namespace Zeb1Layout;

namespace {

struct RowMember {
    Zeb1Field field;
    std::uint32_t Zeb1MessageFields::*member;
};
constexpr RowMember kRowMembers[] = {
    {Zeb1Field::GpsFailCount, &F::m_gpsFailCount},
    {Zeb1Field::GeoFenceZone, &F::m_geoFenceZone},
    {Zeb1Field::TransmitCount, &F::m_transmitCount},
    {Zeb1Field::GeoFenceZones, &F::m_geoFenceZones},
    {Zeb1Field::RasZones, &F::m_rasZones},
};

// The layout passed in limits the answer to one kind: GeoFenceZones looked up in kStatusLayout
// finds its member in kRowMembers but no row for it, and the result is empty.
template <std::size_t Count>
BitSource FromRows(const Row (&layout)[Count], Zeb1Field field) {
    BitSource source;
    for (const RowMember& entry : kRowMembers) {
        if (entry.field != field) continue;
        for (const Row& row : layout)
            if (row.field == entry.member) source.Add(row.bits);
    }
    return source;
}

BitSource PositionSource(Zeb1Field field) {
    if (field == Zeb1Field::Latitude) return {kLatitude[0], kLatitude[1], kLatitude[2]};
    if (field == Zeb1Field::Longitude) return {kLongitude[0], kLongitude[1], kLongitude[2]};
    return {};
}

BitSource StatusSource(Zeb1Field field, std::size_t alarm) {
    const bool isAlarm = alarm < Zeb1MessageFields::kAlarmCount;
    switch (field) {
        case Zeb1Field::Fix3D: return {kFix3D};
        case Zeb1Field::AlarmTriggered: return isAlarm ? BitSource{AlarmTriggered(alarm)} : BitSource{};
        case Zeb1Field::AlarmLevel: return isAlarm ? BitSource{AlarmLevel(alarm)} : BitSource{};
        case Zeb1Field::AlarmMissed: return isAlarm ? BitSource{AlarmMissed(alarm)} : BitSource{};
        default: break;
    }
    // No field is in both the position and the status rows, so at least one of the two parts is
    // empty.
    BitSource source = PositionSource(field);
    source.Add(FromRows(kStatusLayout, field));
    return source;
}

BitSource UserDataSource(std::size_t firstByte) {
    BitSource source{kUserDataHead};
    // From byte 7 this gives three runs with the head, from byte 1 nine, within
    // BitSource::kMaxRuns. The order is that of the digits in the user data text.
    for (std::size_t byte = firstByte; byte < kPayloadSize; ++byte)
        source.Add(BitField{static_cast<std::uint8_t>(byte), 0, 8});
    return source;
}

BitSource SetupSource(Zeb1Field field, std::size_t index) {
    // Checked before the layout functions are called: alarm index 4 would lead to byte 7, which
    // holds m_geoFenceZones.
    const bool isAlarm = index < Zeb1MessageFields::kAlarmCount;
    switch (field) {
        case Zeb1Field::RfChannel:
            return index < Zeb1MessageFields::kChannelCount ? BitSource{RfChannel(index)} : BitSource{};
        case Zeb1Field::TransmitPower: return {kTransmitPower};
        // The bits as sent; the decoder multiplies them by 5, so a raw 12 stands for an interval
        // of 60.
        case Zeb1Field::MinInterval: return {kMinInterval};
        case Zeb1Field::MaxInterval: return {kMaxInterval};
        case Zeb1Field::AlarmCondition: return isAlarm ? BitSource{AlarmCondition(index)} : BitSource{};
        case Zeb1Field::AlarmMode: return isAlarm ? BitSource{AlarmMode(index)} : BitSource{};
        default: return FromRows(kSetupLayout, field);
    }
}

}  // namespace

BitSource Zeb1BitSources::Of(const Payload& payload, Zeb1Field field, std::size_t index) {
    switch (kKind.Read(payload)) {
        case 0: return StatusSource(field, index);
        case 1:
            return field == Zeb1Field::UserData ? UserDataSource(kPositionUserDataByte)
                                                : PositionSource(field);
        case 2: return field == Zeb1Field::UserData ? UserDataSource(kUserDataByte) : BitSource{};
        // The kind has two bits, so this is kind 3.
        default: return SetupSource(field, index);
    }
}
