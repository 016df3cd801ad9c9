/*
 * Builds the help text by joining fixed blocks with parts generated from ReportFormats::All(), so
 * a format added to that list appears without an edit here. The order of joining matters: the
 * usage block ends with the "Options:" heading, the format list follows as the first option, and
 * the remaining options and the follow section come after it.
 */
#include "cli/HelpText.h"

#include "cli/CommandLine.h"
#include "output/ReportFormats.h"

namespace {

// The layout is made by hand: each line carries its own line feed, and option descriptions start
// at column 19, counted from 0. The last line must remain the heading, because Make appends the
// first option straight after it.
constexpr const char* kUsage =
    "Usage: zeb4decode-cli [OPTIONS] INPUT...\n"
    "       zeb4decode-cli [OPTIONS] --lines < INPUTS.txt\n"
    "       zeb4decode-cli [OPTIONS] --follow FOLDER|FILE\n"
    "\n"
    "Decodes ZEB-1, ZEB-3 and BGAN status payloads as the Zeb4Decode window does, as\n"
    "readable text, JSON Lines or CSV, or as a map of the positions.\n"
    "\n"
    "Each INPUT is 18 hexadecimal digits, or 0x and 18 digits; a .sbd attachment\n"
    "file; a text file of notifications such as a mailbox export (one input each;\n"
    "FILE#N for the Nth alone); a folder of such files; or - for a payload or a\n"
    "notification's text on standard input.\n"
    "\n"
    "Options:\n";

// The exit statuses and accepted forms are plain text here, so a change in the code that parses or
// returns them has to be repeated in these lines.
constexpr const char* kOptions =
    "  --json           short for --format json; cannot be given with another format\n"
    "  --family FAMILY  for the map formats: whose reading of a payload gives the\n"
    "                   positions: zeb3 (default; a ZEB-3 position or combined report\n"
    "                   with a valid fix) or zeb1\n"
    "  --track          for the map formats: add a line through the positions in\n"
    "                   input order\n"
    "  --bias-lat TEXT  a bias latitude subtracted from ZEB-3 positions: degrees-\n"
    "                   minutes as the report page shows them, such as 1-00.000N or\n"
    "                   0-30S, or decimal degrees, such as 1.5N, 1.5S or -1.5 (a\n"
    "                   minus only where there is no letter)\n"
    "  --bias-lon TEXT  a bias longitude, in the same forms: 0-30.000W, 122-35.123E,\n"
    "                   0.5W, -0.5\n"
    "  --lines          read the inputs from standard input, one a line, in UTF-8 or\n"
    "                   in UTF-16 with its byte-order mark, in place of INPUT\n"
    "                   arguments (blank lines are skipped, a failure names its\n"
    "                   line); no INPUT with it\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Exit status: 0 when every input decoded, 1 when any input failed (the others\n"
    "are still decoded) or the reports could not be written, 2 for a usage error.\n"
    "A reader that stops reading, such as head, ends the run quietly.\n";

// Following: messages as they arrive.
constexpr const char* kFollowOptions =
    "\n"
    "Following messages as they arrive:\n"
    "  --follow PATH    print the messages of a folder, a Maildir, a mailbox or a\n"
    "                   text of notifications, then each one as it arrives,\n"
    "                   complete, until Ctrl+C, SIGTERM or a closed output (exit\n"
    "                   status 0), in a format that streams: %s\n"
    "  --new-only       with --follow: skip what is there at the start\n"
    "  --state FILE     with --follow: record in FILE what has been written, and go\n"
    "                   on from there when started again with it\n"
    "  --output FILE    with --follow: append the reports to FILE, not standard\n"
    "                   output; with --state, a restart after a kill cuts off a\n"
    "                   report half written, so FILE holds each message once\n"
    "  --poll           with --follow: list the folder four times a second instead\n"
    "                   of waiting for the system's notice (for network folders)\n";

// Summaries start two columns to the right of the option descriptions, which marks the formats as
// belonging to --format.
constexpr std::size_t kNameColumn = 21;

// The formats that --follow takes come from the list of formats.
std::string FollowOptionsText() {
    // Collects only the formats marked as streaming, in list order, with a comma before each one
    // but the first.
    std::string names;
    for (const ReportFormat& format : ReportFormats::All())
        if (format.streams) names += (names.empty() ? "" : ", ") + std::string(format.name);
    std::string text = kFollowOptions;
    // The two characters of the placeholder are replaced by the names. kFollowOptions must keep
    // its "%s": without it find returns npos and replace throws std::out_of_range.
    text.replace(text.find("%s"), 2, names);
    return text;
}

}  // namespace

std::string HelpText::Make() {
    std::string text = kUsage;
    text += "  --format FORMAT  the report, one of:\n";
    for (const ReportFormat& format : ReportFormats::All()) {
        std::string line = "    " + std::string(format.name);
        // Pads with spaces up to the column: "json" with its indent takes 8 characters and gets 13
        // more. resize also cuts, so a name longer than 17 characters would lose its end, and one
        // of exactly 17 would touch its summary.
        line.resize(kNameColumn, ' ');
        text += line + std::string(format.summary) + "\n";
    }
    return text + kOptions + FollowOptionsText();
}
