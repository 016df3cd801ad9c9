#pragma once

#include <string_view>

#include "fields/GatewayFields.h"

// Where a message read from a mail came from, beside its payload, as the
// writers take it: the device and the message's number that the mail names,
// and its gateway fields. It points into the walked input or the list's row,
// which must outlive it. Empty for every other input: an input named alone
// (a path, "FILE#N", a payload) is resolved without the IMEI and MOMSN that
// a walk reads from a file's name or a notification's labels, and every front
// end writes the same record for the same input.
struct InputOrigin {
    std::string_view imei;
    std::string_view momsn;
    const GatewayFields* gateway = nullptr;
};
