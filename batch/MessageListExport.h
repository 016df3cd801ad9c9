#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>

#include "batch/MessageRow.h"
#include "output/MapFamily.h"
#include "output/MapTally.h"
#include "output/ReportFormat.h"

struct MessageListExportResult {
    bool written = false;           // false when the stream failed or the export was stopped
    bool stopped = false;           // `keepGoing` said stop
    std::size_t rowsWritten = 0;
    std::optional<MapTally> tally;  // what a map placed and left off
};

// Asked before each row with the rows written so far; false stops the export.
using ExportWatch = std::function<bool(std::size_t rowsWritten)>;

// Writes `rows` through the command-line decoder's own writers, so that the
// file equals byte for byte what `zeb4decode-cli --format F [--family zeb1]
// [--bias-lat ...] [--bias-lon ...]` writes for the rows' inputs. Each
// message is decoded again with the bias.
MessageListExportResult ExportMessageRows(std::span<const MessageRow* const> rows,
                                          const ReportFormat& format, MapFamily family,
                                          std::int32_t biasLatitude, std::int32_t biasLongitude,
                                          std::ostream& out, const ExportWatch& keepGoing = {});
