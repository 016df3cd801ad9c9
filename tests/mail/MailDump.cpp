// A test-only program: the rows that the input walker (or, with --list, the
// message list's reader, with the list's Fix cell) gives for its arguments,
// one JSON object a line, with every gateway field; with --mails, the mails
// as the mail layer reads them. The corpus tests hold them against what Python's email package
// reads from the same files.
#include <chrono>
#include <cstdio>
#include <thread>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/MessageColumns.h"
#include "batch/MessageListReader.h"
#include "intake/InputWalker.h"
#include "intake/MailFile.h"
#include "mail/MailLayer.h"

namespace {

using nlohmann::json;

std::string Hex(const Payload& payload) {
    std::string text;
    for (const auto byte : payload) {
        // Room for two digits and the closing zero; %02X keeps the leading zero, so byte 1 is 01
        // and the text is two characters a byte.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        text += pair;
    }
    return text;
}

// Every row of the message list's reader, taken as a window takes them.
std::vector<MessageRow> ListRows(std::vector<std::string> paths) {
    MessageListReader reader(std::move(paths));
    std::vector<MessageRow> rows;
    while (true) {
        // Read before the rows are taken: if the reader finished between the two calls in the
        // other order, its last rows would be left behind.
        const bool finished = reader.GetProgress().finished;
        for (MessageRow& row : reader.TakeRows()) rows.push_back(std::move(row));
        if (finished) return rows;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

json Gateway(const GatewayFields& fields) {
    json object = {{"subject", fields.subject},
                   {"date", fields.date},
                   {"mtmsn", fields.mtmsn},
                   {"sessionTimeText", fields.sessionTimeText},
                   {"sessionStatus", fields.sessionStatus},
                   {"notes", fields.notes}};
    // A value that was not read becomes null and its key stays, so status code 0 and no status
    // code at all remain different in the output.
    object["sessionTime"] = fields.sessionTime ? json(*fields.sessionTime) : json();
    object["sessionStatusCode"] = fields.sessionStatusCode ? json(*fields.sessionStatusCode) : json();
    object["latitude"] = fields.location ? json(fields.location->latitude) : json();
    object["longitude"] = fields.location ? json(fields.location->longitude) : json();
    object["cepRadiusKm"] = fields.cepRadiusKm ? json(*fields.cepRadiusKm) : json();
    return object;
}

json Row(const std::string& input, const std::string& source, const std::string& imei,
         const std::string& momsn, const std::optional<ResolvedInput>& resolved,
         const std::string& error) {
    json row = {{"input", input}, {"source", source}, {"imei", imei}, {"momsn", momsn}};
    // A row has the three payload fields or an error, never both, so a reader can tell the two by
    // their keys.
    if (resolved) {
        row["payload"] = Hex(resolved->payload);
        row["time"] = resolved->timeText;
        row["esn"] = resolved->esnText;
    } else {
        row["error"] = error;
    }
    return row;
}

struct Printer : InputWalkerSink {
    void Take(WalkedInput walked) override {
        json row = Row(walked.input, walked.source, walked.imei, walked.momsn,
                       walked.resolution.resolved, walked.resolution.errorMessage);
        if (walked.gateway) row["gateway"] = Gateway(*walked.gateway);
        // Indent -1 keeps the object on one line. The replace handler puts U+FFFD for bytes that
        // are not UTF-8; with the default one dump would throw and the remaining rows would be
        // lost.
        std::cout << row.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
    }
};

// The mails themselves as the mail layer reads them, before any row is made.
void PrintMails(const std::string& path, MailForm form) {
    auto source = MailReader::Registered()->Open(path, form, {});
    Mail mail;
    // The same Mail is passed each time, so its parts are printed before the next call may
    // overwrite them.
    while (source->Next(mail)) {
        json parts = json::array();
        for (const MailPart& part : mail.parts) {
            const bool text = part.kind == MailPart::Kind::Text;
            std::string content = part.content;
            if (!text) {
                content.clear();
                // An attachment is raw bytes, so it goes out as hex. The loop variable must be
                // unsigned: a signed char holding C8 would widen to FFFFFFC8, and only its first
                // two digits would fit in pair.
                for (const unsigned char byte : part.content) {
                    char pair[3];
                    std::snprintf(pair, sizeof pair, "%02X", byte);
                    content += pair;
                }
            }
            parts.push_back({{"kind", text ? "text" : "attachment"}, {"name", part.name},
                             {"content", content}, {"fault", part.fault}});
        }
        std::cout << json{{"subject", mail.subject}, {"date", mail.date}, {"fault", mail.fault},
                          {"parts", parts}}
                         .dump(-1, ' ', false, json::error_handler_t::replace)
                  << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before anything opens a mail: PrintMails uses the registered reader without
    // checking for one.
    MailLayer::Register();
    std::vector<std::string> inputs(argv + 1, argv + argc);
    if (!inputs.empty() && inputs.front() == "--list") {
        // The flag has to go, or the reader would be given it as a path.
        inputs.erase(inputs.begin());
        const MessageColumns columns(MapFamily::Zeb3, 0, 0);
        for (const MessageRow& row : ListRows(inputs)) {
            json listed = Row(row.input, row.source, row.imei, row.momsn, row.resolved, row.error);
            if (row.gateway) listed["gateway"] = Gateway(*row.gateway);
            listed["fix"] = columns.Text(row, MessageColumn::Fix);
            std::cout << listed.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        }
        return 0;
    }
    if (!inputs.empty() && inputs.front() == "--mails") {
        // Starts at 1 to pass over the flag itself. An argument that is not recognised as mail
        // prints nothing.
        for (std::size_t i = 1; i < inputs.size(); ++i)
            if (const auto form = MailFile::Recognize(inputs[i])) PrintMails(inputs[i], *form);
        return 0;
    }
    // The walker gets an empty stream, so it cannot wait on the program's standard input.
    std::istringstream noInput;
    InputWalker walker(noInput);
    Printer printer;
    for (const std::string& input : inputs) walker.Walk(input, printer);
    return 0;
}
