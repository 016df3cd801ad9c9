#include "cli/PayloadDecoder.h"

#include "decode/BganStatusDecoder.h"

namespace {

// Each input is decoded as if on a freshly opened page. A report that leaves
// the battery area as it was therefore shows the page's first arrangement,
// level and rate; kinds without battery state have no arrangement at all.
void SettleBatteryArrangement(Zeb3Outcome& outcome) {
    const bool carriesBattery =
        outcome.kind == Zeb3Kind::Bit || outcome.kind == Zeb3Kind::Combined;
    if (!carriesBattery)
        outcome.battery = BatteryArrangement::Unchanged;
    else if (outcome.battery == BatteryArrangement::Unchanged)
        outcome.battery = BatteryArrangement::LevelAndRate;
}

}  // namespace

void PayloadDecoder::Decode(const Payload& payload, std::int32_t biasLatitude,
                            std::int32_t biasLongitude, DecodedMessage& message) {
    message.payload = payload;
    message.zeb1Outcome = Zeb1MessageDecoder::Decode(payload, message.zeb1);

    message.zeb3.m_biasLatitude = biasLatitude;
    message.zeb3.m_biasLongitude = biasLongitude;
    message.zeb3Outcome = Zeb3ReportDecoder::Decode(payload, message.zeb3);
    SettleBatteryArrangement(message.zeb3Outcome);

    // Each input stands alone: no BGAN values of an earlier input carry over.
    message.bgan = BganStatusFields{};
    if (message.zeb3Outcome.isReport)
        message.page = ResultPage::Zeb3Report;
    else if (BganStatusDecoder::Decode(payload, message.bgan))
        message.page = ResultPage::BganStatus;
    else
        message.page = ResultPage::InvalidMessage;
}
