/*
 * Writes the ZEB-3 page as a heading line followed by sections: first the names of the enabled
 * groups, then one section per part that the report's kind carries. The heading goes straight to
 * the output, so it must be written before the first section. A single ReportSection is used again
 * for each part, and each writer pairs its own Begin with a WriteTo, so no rows are left waiting
 * when the next part begins. Combined is the one kind that runs several writers: BIT, position and
 * confirmation, in that order.
 */
#include "report/Zeb3TextReport.h"

#include <string>

#include "report/ShownText.h"
#include "geo/CoordinateText.h"
#include "geo/FixedText.h"
#include "report/DegreesText.h"
#include "report/KindText.h"

namespace {

// Joins the captions in list order: Bit and Position give "BIT, Position". An empty list gives
// empty text.
std::string GroupNames(const Zeb3Outcome& outcome) {
    std::string names;
    for (Zeb3Group group : outcome.groups) {
        if (!names.empty()) names += ", ";
        names += ShownText::GroupName(group);
    }
    return names;
}

// Level and rate are listed for every report with battery state; the
// arrangement adds the value it shows beyond them.
void AddBattery(ReportSection& section, BatteryArrangement battery,
                const Zeb3ReportFields& fields) {
    section.AddNumber("Battery Level", fields.m_batteryLevel);
    section.AddNumber("Discharge Rate", fields.m_dischargeRate);
    // At most one of these two rows follows, since one arrangement cannot equal both; other
    // arrangements add nothing.
    if (battery == BatteryArrangement::TransmitCount)
        section.AddNumber("Transmit Count", fields.m_transmitCount);
    if (battery == BatteryArrangement::BatteryLife)
        section.Add("Battery Life", {FixedText(fields.m_batteryLifeDays, 2), " days"});
}

// The combined report has no power-on, commanded, modem or mote flags.
void WriteBit(ReportSection& section, const Zeb3Outcome& outcome, const Zeb3ReportFields& fields,
              std::string& out) {
    // Write also calls this for Combined, so a kind that is not Bit here means the short form.
    const bool full = outcome.kind == Zeb3Kind::Bit;
    section.Begin("BIT", 2);
    if (full) section.AddFlag("Power On", fields.m_powerOn);
    section.AddFlag("Scheduled", fields.m_bitScheduled);
    if (full) section.AddFlag("Commanded", fields.m_commanded);
    section.AddFlag("Tamper", fields.m_tamper);
    AddBattery(section, outcome.battery, fields);
    section.AddFlag("Power Fault", fields.m_powerFault);
    section.AddFlag("GPS Fault", fields.m_gpsFault);
    if (full) {
        section.AddFlag("Modem Fault", fields.m_modemFault);
        section.AddFlag("Mote Fault", fields.m_moteFault);
    }
    section.WriteTo(out);
}

// The combined report has trigger 1 only and no satellite count.
void WritePosition(ReportSection& section, const Zeb3Outcome& outcome,
                   const Zeb3ReportFields& fields, std::string& out) {
    // As in WriteBit, decided by the kind: a combined report leaves out the last four rows.
    const bool full = outcome.kind == Zeb3Kind::Position;
    section.Begin("Position", 2);
    section.AddFlag("Valid", fields.m_valid);
    section.Add("Raw Latitude", LatitudeText(fields.m_rawLatitude));
    section.Add("Raw Longitude", LongitudeText(fields.m_rawLongitude));
    section.Add("Bias Latitude", LatitudeText(fields.m_biasLatitude));
    section.Add("Bias Longitude", LongitudeText(fields.m_biasLongitude));
    section.Add("Adjusted Latitude", LatitudeText(fields.m_adjustedLatitude));
    section.Add("Adjusted Longitude", LongitudeText(fields.m_adjustedLongitude));
    // The same raw and adjusted values as above, given a second time as degrees; the bias has no
    // such row.
    section.Add("Raw Degrees", PositionDegreesText(fields.m_rawLatitude, fields.m_rawLongitude));
    section.Add("Adjusted Degrees",
                PositionDegreesText(fields.m_adjustedLatitude, fields.m_adjustedLongitude));
    section.AddFlag("Antenna Lost", fields.m_antennaLost);
    section.AddFlag("Motion Detected", fields.m_motionDetected);
    section.AddFlag("Scheduled", fields.m_positionScheduled);
    section.AddFlag("Prev Suppressed", fields.m_prevSuppressed);
    section.AddFlag("Trigger 1", fields.m_trigger1);
    if (full) {
        section.AddFlag("Trigger 2", fields.m_trigger2);
        section.AddFlag("Trigger 3", fields.m_trigger3);
        section.AddFlag("Trigger 4", fields.m_trigger4);
        section.AddNumber("Number of Satellites", fields.m_satelliteCount);
    }
    section.WriteTo(out);
}

// Also for the combined report, whose type is its confirmation text.
void WriteConfirmation(ReportSection& section, const Zeb3ReportFields& fields, std::string& out) {
    // Takes no outcome, because the rows are the same for both kinds that reach it.
    section.Begin("C&C Confirmation", 2);
    section.Add("C&C Confirmation", fields.m_ccConfirmation);
    section.AddFlag("Rejected", fields.m_rejected);
    section.WriteTo(out);
}

void WriteBeacon(ReportSection& section, const Zeb3ReportFields& fields, std::string& out) {
    section.Begin("Beacon", 2);
    section.Add("Date/Time", fields.m_dateTime);
    section.AddNumber("Sequence No", fields.m_sequenceNumber);
    section.WriteTo(out);
}

}  // namespace

void Zeb3TextReport::Write(ReportSection& section, int type, const Zeb3Outcome& outcome,
                           const Zeb3ReportFields& fields, std::string& out) {
    // Both the kind and the type go into the name, while the sections below never look at the
    // type.
    out.append("ZEB-3 & Up: ").append(Zeb3ReportKindText(outcome.kind, type)).append("\n");
    section.Begin("", 2);
    section.Add("Groups", GroupNames(outcome));
    section.WriteTo(out);

    // Separate tests, not an else chain, because Combined must pass three of them. A kind that
    // none of them names ends after the groups row.
    const Zeb3Kind kind = outcome.kind;
    if (kind == Zeb3Kind::Bit || kind == Zeb3Kind::Combined) WriteBit(section, outcome, fields, out);
    if (kind == Zeb3Kind::Position || kind == Zeb3Kind::Combined)
        WritePosition(section, outcome, fields, out);
    if (kind == Zeb3Kind::CcConfirmation || kind == Zeb3Kind::Combined)
        WriteConfirmation(section, fields, out);
    if (kind == Zeb3Kind::Beacon) WriteBeacon(section, fields, out);
}
