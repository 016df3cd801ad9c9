/*
 * Prints a decoded ZEB-1 message as one report section headed by the kind's name and number. Write
 * walks the groups listed in the outcome and hands each to AddGroup, which appends that group's
 * lines to the section; the finished section then goes to the stream. Nothing is decoded here, so
 * the outcome and the fields must come from the same decode: fields of a group that was not
 * enabled hold reset values and are not printed.
 */
#include "cli/Zeb1TextReport.h"

#include <array>
#include <ostream>
#include <string>

#include "cli/ShownText.h"
#include "cli/ReportSection.h"

namespace {

// Indexed by the message kind, 0 to 3, so the order must follow the cases of
// Zeb1MessageDecoder::Decode.
constexpr std::array<const char*, 4> kKindNames = {
    "position with status", "position with user data", "user data", "setup"};
// The index matches m_rfChannel. A larger kChannelCount would still compile and leave NUL
// characters as the added names.
constexpr std::array<char, Zeb1MessageFields::kChannelCount> kChannelNames = {'A', 'B', 'C', 'D'};

std::string AlarmLabel(std::size_t alarm) { return "Alarm " + std::to_string(alarm + 1); }

void AddPosition(ReportSection& section, const Zeb1MessageFields& fields) {
    section.Add("Latitude", ShownText::Latitude(fields.m_latitude));
    section.Add("Longitude", ShownText::Longitude(fields.m_longitude));
}

void AddStatus(ReportSection& section, const Zeb1MessageFields& fields) {
    section.AddNumber("Geo-Fence Zone", fields.m_geoFenceZone);
    section.AddNumber("GPS Fail Count", fields.m_gpsFailCount);
    section.AddFlag("3D Fix", fields.m_fix3D);
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        section.Add(AlarmLabel(alarm),
                    "Triggered " + ReportSection::FlagText(fields.m_alarmTriggered[alarm]) +
                        ", Level " + std::to_string(fields.m_alarmLevel[alarm]) + ", Missed " +
                        ReportSection::FlagText(fields.m_alarmMissed[alarm]));
    }
}

std::string ChannelList(const Zeb1MessageFields& fields) {
    std::string channels;
    // Channels that hold 0 are skipped and the separator goes in front of later names, so {1, 0,
    // 1, 0} gives "A, C".
    for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel) {
        if (fields.m_rfChannel[channel] == 0) continue;
        if (!channels.empty()) channels += ", ";
        channels += kChannelNames[channel];
    }
    return channels.empty() ? "none" : channels;
}

void AddSetup(ReportSection& section, const Zeb1MessageFields& fields) {
    section.Add("RF Channel", ChannelList(fields));
    section.Add("Transmit Power", fields.m_transmitPower);
    section.AddNumber("Number of Transmits", fields.m_transmitCount);
    section.AddNumber("Minimum Interval", fields.m_minInterval);
    section.AddNumber("Maximum Interval", fields.m_maxInterval);
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        section.Add(AlarmLabel(alarm), "Condition " + fields.m_alarmCondition[alarm] + ", Mode " +
                                           fields.m_alarmMode[alarm]);
    }
    section.AddNumber("Geo-Fence Zones", fields.m_geoFenceZones);
    section.AddNumber("RAS Zones", fields.m_rasZones);
}

void AddGroup(ReportSection& section, Zeb1Group group, const Zeb1MessageFields& fields) {
    // There is no default, so a new group needs its own case here or its lines are missing from
    // the report.
    switch (group) {
        case Zeb1Group::Position: AddPosition(section, fields); break;
        case Zeb1Group::Status: AddStatus(section, fields); break;
        case Zeb1Group::UserData: section.Add("User Data", fields.m_userData); break;
        case Zeb1Group::Setup: AddSetup(section, fields); break;
    }
}

}  // namespace

void Zeb1TextReport::Write(std::ostream& out, const Zeb1Outcome& outcome,
                           const Zeb1MessageFields& fields) {
    // A decoded kind has two bits and fits already; the remainder keeps the index inside the table
    // for other values. Kind 5 would take the name of kind 1 while the heading still shows 5.
    const auto kind = static_cast<std::size_t>(outcome.kind) % kKindNames.size();
    ReportSection section("ZEB-1: " + std::string(kKindNames[kind]) + " (kind " +
                          std::to_string(outcome.kind) + ")");
    for (Zeb1Group group : outcome.groups) AddGroup(section, group, fields);
    section.Write(out, 0);
}
