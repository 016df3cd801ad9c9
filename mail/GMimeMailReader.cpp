/*
 * Hands each path to a new GMimeMailSource, which is returned even where the file cannot be
 * opened.
 */
#include "mail/GMimeMailReader.h"

#include "mail/GMimeMailSource.h"

std::unique_ptr<MailSource> GMimeMailReader::Open(const std::string& path, MailForm form,
                                                  StopCheck stopRequested) const {
    return std::make_unique<GMimeMailSource>(path, form, std::move(stopRequested));
}
