#include "mail/MailLayer.h"

// The Windows build has no mail library: the intake refuses mail files,
// saying that mail is read in the Linux build.
void MailLayer::Register() {}
