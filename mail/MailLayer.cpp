#include "mail/MailLayer.h"

#include <memory>

#include <gmime/gmime.h>

#include "intake/MailReader.h"
#include "mail/GMimeMailReader.h"

void MailLayer::Register() {
    if (MailReader::Registered() != nullptr) return;
    g_mime_init();
    MailReader::Register(std::make_unique<GMimeMailReader>());
}
