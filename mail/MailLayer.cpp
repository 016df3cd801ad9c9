#include "mail/MailLayer.h"

#include <csignal>
#include <memory>

#include <gmime/gmime.h>

#include "intake/MailReader.h"
#include "mail/GMimeMailReader.h"

void MailLayer::Register() {
    if (MailReader::Registered() != nullptr) return;
#ifdef SIGPIPE
    // GMime's start-up ignores the broken-pipe signal for the whole process;
    // a program that writes into a pipe must still end by it as other tools do.
    const auto brokenPipe = std::signal(SIGPIPE, SIG_DFL);
    g_mime_init();
    std::signal(SIGPIPE, brokenPipe);
#else
    g_mime_init();
#endif
    MailReader::Register(std::make_unique<GMimeMailReader>());
}
