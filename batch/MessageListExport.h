#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

#include "batch/MessageRow.h"
#include "cli/CliOptions.h"

enum class ExportFormat { Csv, GeoJson, Kml, Gpx };

// Writes `rows` through the command-line decoder's own writers, so that the
// file equals byte for byte what `zeb4decode-cli --format F [--family zeb1]
// [--bias-lat ...] [--bias-lon ...]` writes for the rows' inputs. Each
// message is decoded again with the bias. The map formats count on `err` the
// messages they leave off, as the command line does. False when `out`
// failed.
bool ExportMessageRows(std::span<const MessageRow* const> rows, ExportFormat format,
                       MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude,
                       std::ostream& out, std::ostream& err);
