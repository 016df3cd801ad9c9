/*
 * Ties the decoded controls of the BGAN status page to the fields they show.
 * CBganStatusDlg::SourceIn searches the table by control id and passes the field on to
 * BganBitSources.
 */
#pragma once

#include "decode/BganBitSources.h"
#include "decode/BganStatusFields.h"
#include "pages/ControlSources.h"
#include "res/BganStatusIds.h"

// The BGAN status page's decoded controls and the value each shows.
namespace bgan_controls {

// These are the controls that CBganStatusDlg::DoDataExchange fills, so the two lists have to
// change together. The last row stands for kAudioBitCount controls with consecutive ids.
inline constexpr SourceRow<BganField> kSources[] = {
    {IDC_ARM_ON_TIME, BganField::ArmOnTime},
    {IDC_COOLER_ON_TIME, BganField::CoolerOnTime},
    {IDC_CONNECTION_STATUS, BganField::ConnectionStatus},
    {IDC_SIGNAL_STRENGTH, BganField::SignalStrength},
    {IDC_VOLTAGE, BganField::Voltage},
    {IDC_TRIGGER_COUNT, BganField::TriggerCount},
    {IDC_DOWNLINK_COUNT, BganField::DownlinkCount},
    {IDC_ORIGINATED_BY_BGAN, BganField::OriginatedByBgan},
    {IDC_INTERNAL_SUPPLY_ACTIVE, BganField::InternalSupplyActive},
    {IDC_ARM_FAIL, BganField::ArmFail},
    {IDC_ANTENNA_LOSS, BganField::AntennaLoss},
    {IDC_MOTION, BganField::Motion},
    {IDC_BGAN_TAMPER, BganField::Tamper},
    {IDC_AUDIO_FIRST_BIT, BganField::AudioBit, BganStatusFields::kAudioBitCount},
};

}  // namespace bgan_controls
