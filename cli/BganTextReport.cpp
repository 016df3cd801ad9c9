/*
 * Turns the decoded fields of a BGAN status message into two text sections, first the readings and
 * flags, then the audio bits by channel, each gathered in full before it is written to the stream.
 */
#include "cli/BganTextReport.h"

#include <ostream>
#include <string>

#include "cli/ReportSection.h"
#include "cli/ShownText.h"

void BganTextReport::Write(std::ostream& out, const BganStatusFields& fields) {
    ReportSection status("ZEB-3 & Up: BGAN status message");
    status.AddNumber("ARM On Time", fields.m_armOnTime);
    status.AddNumber("Cooler On Time", fields.m_coolerOnTime);
    status.AddNumber("BGAN Connection Status", fields.m_connectionStatus);
    status.AddNumber("BGAN Signal Strength", fields.m_signalStrength);
    status.Add("Voltage", ShownText::Fixed(fields.m_voltage, 1));
    status.AddNumber("Trigger Count", fields.m_triggerCount);
    status.AddNumber("Downlink Count", fields.m_downlinkCount);
    status.AddFlag("Originated By BGAN", fields.m_originatedByBgan);
    status.AddFlag("Internal Supply Active", fields.m_internalSupplyActive);
    status.AddFlag("ARM Fail", fields.m_armFail);
    status.AddFlag("Antenna Loss", fields.m_antennaLoss);
    status.AddFlag("Tamper", fields.m_tamper);
    status.AddFlag("Motion", fields.m_motion);
    status.Write(out, 0);

    // The bits run channel 1 first bit, channel 1 second bit, channel 2 ...
    ReportSection audio("Audio Data");
    // Two neighbouring bits belong to one channel, so there are half as many channels as bits.
    // Index 0 is shown as Channel 1 and reads bits 0 and 1; index 1 is shown as Channel 2 and
    // reads bits 2 and 3.
    for (std::size_t channel = 0; channel < BganStatusFields::kAudioBitCount / 2; ++channel) {
        audio.Add("Channel " + std::to_string(channel + 1),
                  "First Bit " + ReportSection::FlagText(fields.m_audioBits[2 * channel]) +
                      ", Second Bit " +
                      ReportSection::FlagText(fields.m_audioBits[2 * channel + 1]));
    }
    audio.Write(out, 2);
}
