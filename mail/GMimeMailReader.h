#pragma once

#include "intake/MailReader.h"

// The intake's mail reader on GMime 3, which parses a message or an mbox
// from the file itself, leaving the content of each part on disk until it
// is asked for.
class GMimeMailReader : public MailReader {
public:
    std::unique_ptr<MailSource> Open(const std::string& path, MailForm form,
                                     StopCheck stopRequested) const override;
};
