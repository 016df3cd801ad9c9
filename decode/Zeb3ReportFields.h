#pragma once

#include <cstdint>
#include <string>

// The values of one ZEB-3 report as the report page shows them. Flags hold 0
// or 1, coordinates are signed thousandths of an arc-minute (north and east
// positive). The bias is the operator's and survives every decode.
struct Zeb3ReportFields {
    // BIT
    std::int32_t m_tamper = 0;
    std::int32_t m_powerOn = 0;
    std::int32_t m_bitScheduled = 0;
    std::int32_t m_commanded = 0;
    std::int32_t m_powerFault = 0;
    std::int32_t m_gpsFault = 0;
    std::int32_t m_modemFault = 0;
    std::int32_t m_moteFault = 0;
    std::int32_t m_batteryLevel = 0;
    std::int32_t m_dischargeRate = 0;
    std::int32_t m_transmitCount = 0;
    double m_batteryLifeDays = 0.0;

    // Position
    std::int32_t m_rawLatitude = 0;
    std::int32_t m_rawLongitude = 0;
    std::int32_t m_biasLatitude = 0;
    std::int32_t m_biasLongitude = 0;
    std::int32_t m_adjustedLatitude = 0;
    std::int32_t m_adjustedLongitude = 0;
    std::int32_t m_valid = 0;
    std::int32_t m_antennaLost = 0;
    std::int32_t m_prevSuppressed = 0;
    std::int32_t m_positionScheduled = 0;
    std::int32_t m_motionDetected = 0;
    std::int32_t m_trigger1 = 0;
    std::int32_t m_trigger2 = 0;
    std::int32_t m_trigger3 = 0;
    std::int32_t m_trigger4 = 0;
    std::int32_t m_satelliteCount = 0;

    // C&C confirmation
    std::string m_ccConfirmation;
    std::int32_t m_rejected = 0;

    // Beacon
    std::string m_dateTime;
    std::int32_t m_sequenceNumber = 0;

    // Clears every report field; the two bias fields keep their values.
    void ResetFields();

    friend bool operator==(const Zeb3ReportFields&, const Zeb3ReportFields&) = default;
};
