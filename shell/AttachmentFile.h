#pragma once

#include <string>

// Exactly one of the two texts is non-empty. The message is for the caller to
// show; nothing is shown here.
struct AttachmentFileResult {
    std::string payloadText;  // the 9 bytes as 18 upper-case hexadecimal digits
    std::string errorMessage;
};

// Reads the payload of a ".sbd" attachment file: exactly 9 bytes, no header.
AttachmentFileResult ReadAttachmentFile(const std::string& path);
