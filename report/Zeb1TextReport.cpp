/*
 * Builds the ZEB-1 text as one section: a heading from the message kind, then rows for each group
 * in the outcome, then the finished section appended to the caller's string. The group list alone
 * decides which fields are read, so fields of a group that was not enabled do not appear. The
 * helpers add rows to the section that Write has begun, and so must run between its Begin and
 * WriteTo.
 */
#include "report/Zeb1TextReport.h"

#include <array>
#include <string_view>

#include "geo/CoordinateText.h"
#include "report/DegreesText.h"
#include "report/KindText.h"

namespace {

// Shared by the status and the setup rows; the array index is the alarm index of the fields, so
// Alarm 1 is index 0.
constexpr std::array<std::string_view, Zeb1MessageFields::kAlarmCount> kAlarmLabels = {
    "Alarm 1", "Alarm 2", "Alarm 3", "Alarm 4"};
constexpr std::array<std::string_view, Zeb1MessageFields::kChannelCount> kChannelNames = {
    "A", "B", "C", "D"};

void AddPosition(ReportSection& section, const Zeb1MessageFields& fields) {
    section.Add("Latitude", LatitudeText(fields.m_latitude));
    section.Add("Longitude", LongitudeText(fields.m_longitude));
    section.Add("Degrees", PositionDegreesText(fields.m_latitude, fields.m_longitude));
}

void AddStatus(ReportSection& section, const Zeb1MessageFields& fields) {
    section.AddNumber("Geo-Fence Zone", fields.m_geoFenceZone);
    section.AddNumber("GPS Fail Count", fields.m_gpsFailCount);
    section.AddFlag("3D Fix", fields.m_fix3D);
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        section.Add(kAlarmLabels[alarm],
                    {"Triggered ", ReportSection::FlagText(fields.m_alarmTriggered[alarm]),
                     ", Level ", NumberText(fields.m_alarmLevel[alarm]), ", Missed ",
                     ReportSection::FlagText(fields.m_alarmMissed[alarm])});
    }
}

// Names the channels whose entry is not zero, in the order A to D: entries 1, 0, 1, 0 give "A, C".
std::string ChannelList(const Zeb1MessageFields& fields) {
    std::string channels;
    for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel) {
        if (fields.m_rfChannel[channel] == 0) continue;
        if (!channels.empty()) channels += ", ";
        channels += kChannelNames[channel];
    }
    // With no channel set, the row still gets a word instead of an empty value.
    return channels.empty() ? "none" : channels;
}

void AddSetup(ReportSection& section, const Zeb1MessageFields& fields) {
    section.Add("RF Channel", ChannelList(fields));
    section.Add("Transmit Power", fields.m_transmitPower);
    section.AddNumber("Number of Transmits", fields.m_transmitCount);
    section.AddNumber("Minimum Interval", fields.m_minInterval);
    section.AddNumber("Maximum Interval", fields.m_maxInterval);
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        section.Add(kAlarmLabels[alarm], {"Condition ", fields.m_alarmCondition[alarm], ", Mode ",
                                          fields.m_alarmMode[alarm]});
    }
    section.AddNumber("Geo-Fence Zones", fields.m_geoFenceZones);
    section.AddNumber("RAS Zones", fields.m_rasZones);
}

void AddGroup(ReportSection& section, Zeb1Group group, const Zeb1MessageFields& fields) {
    // A group value without a case adds no rows.
    switch (group) {
        case Zeb1Group::Position: AddPosition(section, fields); break;
        case Zeb1Group::Status: AddStatus(section, fields); break;
        case Zeb1Group::UserData: section.Add("User Data", fields.m_userData); break;
        case Zeb1Group::Setup: AddSetup(section, fields); break;
    }
}

}  // namespace

void Zeb1TextReport::Write(ReportSection& section, const Zeb1Outcome& outcome,
                           const Zeb1MessageFields& fields, std::string& out) {
    section.Begin("ZEB-1: " + Zeb1KindText(outcome.kind), 0);
    // Rows follow the order of the list, and a group listed twice would have its rows added twice.
    for (Zeb1Group group : outcome.groups) AddGroup(section, group, fields);
    section.WriteTo(out);
}
