#pragma once

#include <optional>

#include <gmime/gmime.h>

#include "intake/MailReader.h"

// Reads one leaf part of a mail as the intake wants it: a part named ".sbd"
// as an attachment, its bytes decoded; a text/plain part as a text, decoded
// and converted to UTF-8; either only up to the intake's limits, so a part
// of any size costs no more memory than that.
class MailPartReader {
public:
    // nullopt for a part that can hold no message (an image, HTML).
    static std::optional<MailPart> Read(GMimePart* part);

private:
    static void ReadAttachment(GMimePart* part, MailPart& read);
    static void ReadText(GMimePart* part, MailPart& read);
};
