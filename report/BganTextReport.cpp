/*
 * Writes a BGAN status as two sections, the status values and then the audio bits, through one
 * section object that the caller lends. Each section is filled completely and appended to the
 * output before the next begins.
 */
#include "report/BganTextReport.h"

#include <array>
#include <string_view>

#include "geo/FixedText.h"

namespace {

// Two audio bits make one channel, so the table's length follows from the bit count; a larger
// count would leave the added labels empty.
constexpr std::array<std::string_view, BganStatusFields::kAudioBitCount / 2> kChannelLabels = {
    "Channel 1", "Channel 2", "Channel 3", "Channel 4"};

}  // namespace

void BganTextReport::Write(ReportSection& section, const BganStatusFields& fields,
                           std::string& out) {
    section.Begin("ZEB-3 & Up: BGAN status message", 0);
    section.AddNumber("ARM On Time", fields.m_armOnTime);
    section.AddNumber("Cooler On Time", fields.m_coolerOnTime);
    section.AddNumber("BGAN Connection Status", fields.m_connectionStatus);
    section.AddNumber("BGAN Signal Strength", fields.m_signalStrength);
    section.Add("Voltage", FixedText(fields.m_voltage, 1));
    section.AddNumber("Trigger Count", fields.m_triggerCount);
    section.AddNumber("Downlink Count", fields.m_downlinkCount);
    section.AddFlag("Originated By BGAN", fields.m_originatedByBgan);
    section.AddFlag("Internal Supply Active", fields.m_internalSupplyActive);
    section.AddFlag("ARM Fail", fields.m_armFail);
    section.AddFlag("Antenna Loss", fields.m_antennaLoss);
    section.AddFlag("Tamper", fields.m_tamper);
    section.AddFlag("Motion", fields.m_motion);
    // This must come before the next Begin, which discards the rows collected so far.
    section.WriteTo(out);

    // The bits run channel 1 first bit, channel 1 second bit, channel 2 ...
    section.Begin("Audio Data", 2);
    // Channel index 2, labelled "Channel 3", takes bits 4 and 5.
    for (std::size_t channel = 0; channel < kChannelLabels.size(); ++channel) {
        section.Add(kChannelLabels[channel],
                    {"First Bit ", ReportSection::FlagText(fields.m_audioBits[2 * channel]),
                     ", Second Bit ", ReportSection::FlagText(fields.m_audioBits[2 * channel + 1])});
    }
    section.WriteTo(out);
}
