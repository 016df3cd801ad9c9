#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the satellite network placed the device for a session, in decimal
// degrees, north and east positive.
struct NetworkLocation {
    double latitude = 0;
    double longitude = 0;
};

// What the gateway's mail says of a message besides its payload: the mail's
// own Subject and Date, and the lines of its body. The IMEI and MOMSN go to
// the walked input's own fields. The intake reads it (GatewayText); it lies
// here so that the field tables can read it for every writer. A value that is there but does not read is
// left empty here and said in `unread`, never guessed.
struct GatewayFields {
    std::string subject;          // decoded, as a mail reader shows it
    std::string date;             // the Date header as written
    std::string mtmsn;            // "MTMSN:", digits only
    std::string sessionTimeText;  // "Time of Session (UTC):" as written
    std::optional<std::int64_t> sessionTime;  // the same, in seconds since 1970-01-01 UTC
    std::string sessionStatus;    // "Session Status:" as written: "00 - Transfer OK"
    std::optional<int> sessionStatusCode;
    std::optional<NetworkLocation> location;  // "Unit Location: Lat = 45.1 Long = -122.1"
    std::optional<double> cepRadiusKm;        // "CEPradius = 3": the network's estimate, in km
    std::vector<std::string> notes;  // one sentence per value that did not read or disagrees
};
