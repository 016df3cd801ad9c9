#pragma once

#include <string>

#include <gmime/gmime.h>

#include "intake/MailReader.h"
#include "mail/GObjectPtr.h"

// The mails of one file, parsed by GMime one at a time from the file itself.
// The parser's warnings that mean a mail is not what it seems (cut short,
// nested too deep, conflicting headers) make that mail a fault.
class GMimeMailSource : public MailSource {
public:
    GMimeMailSource(const std::string& path, MailForm form, MailReader::StopCheck stopRequested);
    ~GMimeMailSource() override;

    bool Next(Mail& mail) override;
    const std::string& Error() const override { return m_error; }

private:
    static void Warn(gint64 offset, GMimeParserWarning warning, const gchar* item, gpointer self);
    void Fill(GMimeMessage* message, Mail& mail) const;

    std::string m_path;
    MailReader::StopCheck m_stopRequested;
    GObjectPtr<GMimeStream> m_stream;
    GObjectPtr<GMimeParser> m_parser;
    GMimeParserOptions* m_options = nullptr;
    std::string m_error;
    std::string m_fault;  // of the mail being parsed
    bool m_ended = false;
};
