/*
 * Maps report controls to decoded fields so that CZeb3DecodeDlg::SourceIn can find the bits behind
 * a value. The lookup works on the recorded payload and not on the text in the control, so typing
 * over the date or sequence number does not change the bits reported for it.
 */
#pragma once

#include "decode/Zeb3BitSources.h"
#include "pages/ControlSources.h"
#include "res/Zeb3DecodeIds.h"

// The report page's decoded controls and the value each shows. The bias
// edits show the operator's entry, read from no bits, and are not listed.
namespace zeb3_controls {

// Each row stands for one control, and SourceIn passes on only the field; a counted row would need
// its index passed too. The three alternative battery values are all listed, as SourceToolTip
// already gives no text for those that are hidden.
inline constexpr SourceRow<Zeb3Field> kSources[] = {
    {IDC_TAMPER, Zeb3Field::Tamper},
    {IDC_POWER_ON, Zeb3Field::PowerOn},
    {IDC_BIT_SCHEDULED, Zeb3Field::BitScheduled},
    {IDC_COMMANDED, Zeb3Field::Commanded},
    {IDC_POWER_FAULT, Zeb3Field::PowerFault},
    {IDC_GPS_FAULT, Zeb3Field::GpsFault},
    {IDC_MODEM_FAULT, Zeb3Field::ModemFault},
    {IDC_MOTE_FAULT, Zeb3Field::MoteFault},
    {IDC_BATTERY_LEVEL, Zeb3Field::BatteryLevel},
    {IDC_DISCHARGE_RATE, Zeb3Field::DischargeRate},
    {IDC_TRANSMIT_COUNT, Zeb3Field::TransmitCount},
    {IDC_BATTERY_LIFE, Zeb3Field::BatteryLife},
    {IDC_RAW_LATITUDE, Zeb3Field::RawLatitude},
    {IDC_RAW_LONGITUDE, Zeb3Field::RawLongitude},
    {IDC_ADJUSTED_LATITUDE, Zeb3Field::AdjustedLatitude},
    {IDC_ADJUSTED_LONGITUDE, Zeb3Field::AdjustedLongitude},
    {IDC_VALID, Zeb3Field::Valid},
    {IDC_ANTENNA_LOST, Zeb3Field::AntennaLost},
    {IDC_PREV_SUPPRESSED, Zeb3Field::PrevSuppressed},
    {IDC_POSITION_SCHEDULED, Zeb3Field::PositionScheduled},
    {IDC_MOTION_DETECTED, Zeb3Field::MotionDetected},
    {IDC_TRIGGER1, Zeb3Field::Trigger1},
    {IDC_TRIGGER2, Zeb3Field::Trigger2},
    {IDC_TRIGGER3, Zeb3Field::Trigger3},
    {IDC_TRIGGER4, Zeb3Field::Trigger4},
    {IDC_SATELLITE_COUNT, Zeb3Field::SatelliteCount},
    {IDC_CC_CONFIRMATION, Zeb3Field::CcConfirmation},
    {IDC_REJECTED, Zeb3Field::Rejected},
    {IDC_DATE_TIME, Zeb3Field::DateTime},
    {IDC_SEQUENCE_NUMBER, Zeb3Field::SequenceNumber},
};

}  // namespace zeb3_controls
