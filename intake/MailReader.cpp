#include "intake/MailReader.h"

namespace {

// Set once at a program's start, before any reading thread exists.
std::unique_ptr<MailReader>& RegisteredReader() {
    static std::unique_ptr<MailReader> reader;
    return reader;
}

}  // namespace

void MailReader::Register(std::unique_ptr<MailReader> reader) {
    RegisteredReader() = std::move(reader);
}

const MailReader* MailReader::Registered() { return RegisteredReader().get(); }
