#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fields/GatewayFields.h"
#include "intake/InputOrigin.h"
#include "intake/InputResolver.h"
#include "report/DecodedMessage.h"

// One message of the list: where it came from, its payload and decode, or
// why it has none.
struct MessageRow {
    std::string source;  // what the list shows: the file's name, or "<file>#<number>" for a notification (from 1)
    std::string input;   // how the command-line decoder is given the same message
    std::string imei;    // from a file name "<IMEI>_<MOMSN>.sbd" or a notification's labels, digits only
    std::string momsn;
    std::optional<ResolvedInput> resolved;  // payload, and a notification's time and ESN texts
    std::optional<DecodedMessage> message;  // decoded once, with no bias
    std::string error;  // why there is no message: the command-line decoder's text for the input
    // A mail's gateway fields, shared by the rows of one mail; none for other inputs.
    std::shared_ptr<const GatewayFields> gateway;

    InputOrigin Origin() const {
        return gateway ? InputOrigin{imei, momsn, gateway.get()} : InputOrigin{};
    }

    // How following knows the message again (MessageListFollower::Identity),
    // worked out on the thread that read the row.
    std::uint64_t identity = 0;
};
