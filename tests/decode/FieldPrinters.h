/*
 * Prints the three decoded structures as one labelled line each, so that a failed EXPECT_EQ shows
 * field values. GoogleTest picks the PrintTo overload by argument type, and each array goes
 * through PrintArray. The text plays no part in the comparison itself: a field that is compared
 * but not printed here can leave two unequal structures looking the same, so new fields belong
 * here too.
 */
#pragma once

#include <ostream>

#include "decode/BganStatusFields.h"
#include "decode/Zeb1MessageFields.h"
#include "decode/Zeb3ReportFields.h"

// Readable failure output for whole-structure comparisons.

inline void PrintTo(const Zeb3ReportFields& f, std::ostream* os) {
    *os << "{tamper " << f.m_tamper << " powerOn " << f.m_powerOn << " bitScheduled "
        << f.m_bitScheduled << " commanded " << f.m_commanded << " powerFault " << f.m_powerFault
        << " gpsFault " << f.m_gpsFault << " modemFault " << f.m_modemFault << " moteFault "
        << f.m_moteFault << " batteryLevel " << f.m_batteryLevel << " dischargeRate "
        << f.m_dischargeRate << " transmitCount " << f.m_transmitCount << " batteryLifeDays "
        << f.m_batteryLifeDays << " raw " << f.m_rawLatitude << "," << f.m_rawLongitude << " bias "
        << f.m_biasLatitude << "," << f.m_biasLongitude << " adjusted " << f.m_adjustedLatitude
        << "," << f.m_adjustedLongitude << " valid " << f.m_valid << " antennaLost "
        << f.m_antennaLost << " prevSuppressed " << f.m_prevSuppressed << " positionScheduled "
        << f.m_positionScheduled << " motionDetected " << f.m_motionDetected << " triggers "
        << f.m_trigger1 << f.m_trigger2 << f.m_trigger3 << f.m_trigger4 << " satellites "
        << f.m_satelliteCount << " cc '" << f.m_ccConfirmation << "' rejected " << f.m_rejected
        << " dateTime '" << f.m_dateTime << "' sequence " << f.m_sequenceNumber << "}";
}

// Writes a space before each element, so {1, 0} comes out as "[ 1 0 ]" and an empty array as "[
// ]". Any range whose elements can be streamed will do.
template <typename Array>
void PrintArray(const Array& values, std::ostream* os) {
    *os << "[";
    for (const auto& value : values) *os << " " << value;
    *os << " ]";
}

// The user data and the transmit power stand in quotes, so an empty text still shows as ''.
inline void PrintTo(const Zeb1MessageFields& f, std::ostream* os) {
    *os << "{zone " << f.m_geoFenceZone << " gpsFail " << f.m_gpsFailCount << " fix3D " << f.m_fix3D
        << " lat " << f.m_latitude << " lon " << f.m_longitude << " triggered ";
    PrintArray(f.m_alarmTriggered, os);
    *os << " level ";
    PrintArray(f.m_alarmLevel, os);
    *os << " missed ";
    PrintArray(f.m_alarmMissed, os);
    *os << " userData '" << f.m_userData << "' rf ";
    PrintArray(f.m_rfChannel, os);
    *os << " power '" << f.m_transmitPower << "' count " << f.m_transmitCount << " intervals "
        << f.m_minInterval << "," << f.m_maxInterval << " condition ";
    PrintArray(f.m_alarmCondition, os);
    *os << " mode ";
    PrintArray(f.m_alarmMode, os);
    *os << " zones " << f.m_geoFenceZones << " ras " << f.m_rasZones << "}";
}

// The six flags are run together in the order they are written here: originated, arm fail, motion
// and tamper set with the other two clear prints "101011".
inline void PrintTo(const BganStatusFields& f, std::ostream* os) {
    *os << "{arm " << f.m_armOnTime << " cooler " << f.m_coolerOnTime << " connection "
        << f.m_connectionStatus << " signal " << f.m_signalStrength << " voltage " << f.m_voltage
        << " triggers " << f.m_triggerCount << " downlinks " << f.m_downlinkCount << " flags "
        << f.m_originatedByBgan << f.m_internalSupplyActive << f.m_armFail << f.m_antennaLoss
        << f.m_motion << f.m_tamper << " audio ";
    PrintArray(f.m_audioBits, os);
    *os << "}";
}
