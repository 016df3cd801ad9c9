/*
 * Fills a caller's message from one payload, overwriting what an earlier call left, and picks the
 * page from the decoders' results.
 */
#include "report/PayloadDecoder.h"

#include "decode/BganStatusDecoder.h"

void PayloadDecoder::Decode(const Payload& payload, std::int32_t biasLatitude,
                            std::int32_t biasLongitude, DecodedMessage& message) {
    message.payload = payload;
    message.zeb1Outcome = Zeb1MessageDecoder::Decode(payload, message.zeb1);

    // The ZEB-3 decoder takes no bias argument, so the bias must be in the fields before it runs.
    message.zeb3.m_biasLatitude = biasLatitude;
    message.zeb3.m_biasLongitude = biasLongitude;
    message.zeb3Outcome = Zeb3ReportDecoder::Decode(payload, message.zeb3);

    // Each input stands alone: no BGAN values of an earlier input carry over.
    message.bgan = BganStatusFields{};
    if (message.zeb3Outcome.isReport)
        message.page = ResultPage::Zeb3Report;
    else if (BganStatusDecoder::Decode(payload, message.bgan))
        message.page = ResultPage::BganStatus;
    else
        message.page = ResultPage::InvalidMessage;
}
