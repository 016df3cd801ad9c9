#pragma once

#include <optional>
#include <string>

#include "fields/GatewayFields.h"
#include "intake/InputOrigin.h"
#include "intake/InputResolver.h"

// One message that an input gave, or one failure: what the command line
// reports for it and what a row of the message list shows.
struct WalkedInput {
    std::string input;   // how the command line names it: a payload, a path, "<path>#<number>", "-"
    std::string source;  // what the message list shows: the file's name, or "<file>#<number>" for a notification
    std::string imei;    // from a name "<IMEI>_<MOMSN>.sbd" or a notification's labels, digits only
    std::string momsn;
    InputResolution resolution;  // the payload with its texts, or why there is none
    std::optional<GatewayFields> gateway;  // a mail's: its Subject and Date, and the gateway's lines

    InputOrigin Origin() const {
        return gateway ? InputOrigin{imei, momsn, &*gateway} : InputOrigin{};
    }
};
