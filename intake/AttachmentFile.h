#pragma once

#include <string>
#include <string_view>

// Why an attachment file gave no payload.
enum class AttachmentFault { None, CannotOpen, IncorrectSize };

// Exactly one of the two texts is non-empty. The message is for the caller to
// show; nothing is shown here.
struct AttachmentFileResult {
    std::string payloadText;  // the 9 bytes as 18 upper-case hexadecimal digits
    std::string errorMessage;
    AttachmentFault fault = AttachmentFault::None;
    std::string reason;  // for CannotOpen: the system's text, such as "Is a directory"
};

// A name ending in ".sbd" in any letter case names an attachment file; a
// name shorter than the suffix is compared whole, and so never does.
bool IsAttachmentFileName(std::string_view name);

// The IMEI and MOMSN of a name "<IMEI>_<MOMSN>.sbd", as the satellite service
// names its attachments: both empty for a name of any other form.
struct AttachmentNameFields {
    std::string imei;
    std::string momsn;
};
AttachmentNameFields ReadAttachmentName(std::string_view name);

// Reads the payload of a ".sbd" attachment file: exactly 9 bytes, no header.
// Only a regular file is opened, so that a pipe or a device of that name is
// refused at once instead of blocking the caller.
AttachmentFileResult ReadAttachmentFile(const std::string& path);

// The message for `fault`, naming the file as `shownPath`: a caller that must
// shorten a long name words it here all the same.
std::string AttachmentErrorMessage(AttachmentFault fault, std::string_view shownPath,
                                   std::string_view reason);
