#pragma once

#include <gmime/gmime.h>

#include "intake/MailReader.h"

// A file stream that ends as soon as its reader is asked to stop: the parser
// reads through it a few kilobytes at a time, so a stop ends the parse of a
// huge mail at once instead of after it.
class StopStream {
public:
    // Takes `fd` over; `stopRequested` must outlive the stream.
    static GMimeStream* New(int fd, const MailReader::StopCheck* stopRequested);
};
