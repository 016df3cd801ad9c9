#pragma once

#include <string>
#include <string_view>

#include "fields/DecodedMessage.h"
#include "intake/InputOrigin.h"
#include "intake/InputResolver.h"

struct MapTally;

// One report per input, in the order of the inputs, written to the output
// stream that the writer was made for.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;

    // `origin` is where the input came from besides its payload: the device
    // it names and a mail's gateway fields.
    virtual void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                              const DecodedMessage& message, const InputOrigin& origin) = 0;
    // An input that gave no payload; `error` says why.
    virtual void WriteError(std::string_view input, std::string_view error,
                            const InputOrigin& origin) = 0;
    // An input that has nothing but its name to tell: a payload, a text pasted.
    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message) {
        WriteDecoded(input, resolved, message, InputOrigin{});
    }
    void WriteError(std::string_view input, std::string_view error) {
        WriteError(input, error, InputOrigin{});
    }
    // After the last input: what a whole file needs at its end (a track, a
    // footer), and for a file that had no input, its beginning too.
    virtual void Finish() {}
    // What a map placed and left off, once finished; nullptr for the
    // formats that are no map.
    virtual const MapTally* Tally() const { return nullptr; }
};
