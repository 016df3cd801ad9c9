#pragma once

#include "decode/BganStatusFields.h"
#include "decode/Payload.h"
#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb1MessageFields.h"
#include "decode/Zeb3ReportDecoder.h"
#include "decode/Zeb3ReportFields.h"

// The page that the tab "ZEB-3 && Up" shows for a payload.
enum class ResultPage { Zeb3Report, BganStatus, InvalidMessage };

// Everything the window's pages show for one payload: the ZEB-1 reading, which
// every payload has, and the ZEB-3 report or the BGAN status message.
struct DecodedMessage {
    Payload payload{};
    Zeb1Outcome zeb1Outcome;
    Zeb1MessageFields zeb1;
    Zeb3Outcome zeb3Outcome;
    Zeb3ReportFields zeb3;
    BganStatusFields bgan;
    ResultPage page = ResultPage::InvalidMessage;
};
