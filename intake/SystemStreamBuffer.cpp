/*
 * Turns a stream buffer's kept error number into text; a null `buffer` fails the cast and gets the
 * general text.
 */
#include "intake/SystemStreamBuffer.h"

#include <cstring>

std::string SystemStreamBuffer::FailureReason(const std::streambuf* buffer) {
    const auto* system = dynamic_cast<const SystemStreamBuffer*>(buffer);
    if (system != nullptr && system->ErrorNumber() != 0)
        return std::strerror(system->ErrorNumber());
    return "the stream failed";
}
