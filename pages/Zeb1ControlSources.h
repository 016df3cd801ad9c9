/*
 * Maps ZEB-1 control ids to decoded fields for CZeb1DecodeDlg::SourceIn, which searches the table
 * with FindSource and asks for the bits of the field and index found.
 */
#pragma once

#include "decode/Zeb1BitSources.h"
#include "decode/Zeb1MessageFields.h"
#include "pages/ControlSources.h"
#include "res/Zeb1DecodeIds.h"

// The ZEB-1 page's decoded controls and the value each shows; per-alarm and
// per-channel controls are numbered consecutively.
namespace zeb1_controls {

// The page's exchange loops run to the same constant, so a changed alarm count reaches both, but
// the resource ids must then have room for it.
inline constexpr std::size_t kAlarms = Zeb1MessageFields::kAlarmCount;

// FindSource takes the first row whose range holds the id, so ranges must not overlap. A row with
// count 3 would cover firstId to firstId + 2, giving indexes 0 to 2.
inline constexpr SourceRow<Zeb1Field> kSources[] = {
    {IDC_ZEB1_LATITUDE, Zeb1Field::Latitude},
    {IDC_ZEB1_LONGITUDE, Zeb1Field::Longitude},
    {IDC_FIX_3D, Zeb1Field::Fix3D},
    {IDC_GPS_FAIL_COUNT, Zeb1Field::GpsFailCount},
    {IDC_GEO_FENCE_ZONE, Zeb1Field::GeoFenceZone},
    {IDC_ALARM1_TRIGGERED, Zeb1Field::AlarmTriggered, kAlarms},
    {IDC_ALARM1_LEVEL, Zeb1Field::AlarmLevel, kAlarms},
    {IDC_ALARM1_MISSED, Zeb1Field::AlarmMissed, kAlarms},
    {IDC_USER_DATA, Zeb1Field::UserData},
    {IDC_RF_CHANNEL_A, Zeb1Field::RfChannel, Zeb1MessageFields::kChannelCount},
    {IDC_TRANSMIT_POWER, Zeb1Field::TransmitPower},
    {IDC_ZEB1_TRANSMIT_COUNT, Zeb1Field::TransmitCount},
    {IDC_MIN_INTERVAL, Zeb1Field::MinInterval},
    {IDC_MAX_INTERVAL, Zeb1Field::MaxInterval},
    {IDC_ALARM1_CONDITION, Zeb1Field::AlarmCondition, kAlarms},
    {IDC_ALARM1_MODE, Zeb1Field::AlarmMode, kAlarms},
    {IDC_GEO_FENCE_ZONES, Zeb1Field::GeoFenceZones},
    {IDC_RAS_ZONES, Zeb1Field::RasZones},
};

}  // namespace zeb1_controls
