#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>

#include "batch/MessageRow.h"
#include "output/MapFamily.h"
#include "output/MapTally.h"
#include "output/ReportFormat.h"

struct MessageListExportResult {
    bool written = false;           // false when the stream failed
    std::optional<MapTally> tally;  // what a map placed and left off
};

// Writes `rows` through the command-line decoder's own writers, so that the
// file equals byte for byte what `zeb4decode-cli --format F [--family zeb1]
// [--bias-lat ...] [--bias-lon ...]` writes for the rows' inputs. Each
// message is decoded again with the bias.
MessageListExportResult ExportMessageRows(std::span<const MessageRow* const> rows,
                                          const ReportFormat& format, MapFamily family,
                                          std::int32_t biasLatitude, std::int32_t biasLongitude,
                                          std::ostream& out);
