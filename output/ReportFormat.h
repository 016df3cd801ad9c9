#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include "output/MapFamily.h"

class ReportWriter;

// What a writer is made with besides its stream; only the maps read it.
struct WriterSettings {
    MapFamily family = MapFamily::Zeb3;
    bool track = false;  // a line through the map positions, in input order
};

// One output format, as every front end names and offers it: the command
// line's --format and its help, the manual page, the save dialog of the
// message list, the Python module. Adding a format is a writer and one row
// of ReportFormats.
struct ReportFormat {
    std::string_view name;       // --format NAME
    std::string_view fileType;   // what a save dialog calls its files
    std::string_view extension;  // without the dot
    std::string_view summary;    // what --help says of it
    // A map of the positions: takes --family and --track, and leaves off the
    // messages that have no place on it.
    bool isMap;
    // Each message's record is whole once written, with nothing to come at
    // the end that it needs: a follower can write the messages as they come.
    bool streams;
    std::unique_ptr<ReportWriter> (*make)(std::ostream& out, const WriterSettings& settings);
};
