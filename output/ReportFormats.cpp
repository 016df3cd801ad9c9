/*
 * Holds the table of output formats and finds rows in it for the front ends. A row's `make` builds
 * its writer: MakeStream and MakeMap bring two kinds of constructor to one function type, so a
 * caller need not know which it gets. The lookups hand out references and pointers into the one
 * constant table, which stay valid for the whole run and are not to be freed.
 */
#include "output/ReportFormats.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "output/CsvReport.h"
#include "output/GeoJsonReport.h"
#include "output/GeoJsonSeqReport.h"
#include "output/GpxReport.h"
#include "output/JsonReport.h"
#include "output/KmlReport.h"
#include "output/TextReport.h"

namespace {

// For writers built from the stream alone: the settings are a parameter only to fit the type of
// `make`.
template <typename Writer>
std::unique_ptr<ReportWriter> MakeStream(std::ostream& out, const WriterSettings&) {
    return std::make_unique<Writer>(out);
}

template <typename Writer>
std::unique_ptr<ReportWriter> MakeMap(std::ostream& out, const WriterSettings& settings) {
    return std::make_unique<Writer>(out, settings.family, settings.track);
}

// Add new formats here.
constexpr std::array kFormats = {
    ReportFormat{"text", "Text report", "txt", "the readable report (default)", false, true,
                 &MakeStream<TextReport>},
    ReportFormat{"json", "JSON Lines file", "jsonl", "JSON Lines, one object per input", false, true,
                 &MakeStream<JsonReport>},
    ReportFormat{"csv", "CSV file", "csv", "CSV, one row per input", false, true,
                 &MakeStream<CsvReport>},
    ReportFormat{"geojson", "GeoJSON file", "geojson", "a map of the positions as GeoJSON", true, false,
                 &MakeMap<GeoJsonReport>},
    ReportFormat{"geojsonseq", "GeoJSON Text Sequence file", "geojsons",
                 "the positions as GeoJSON Text Sequences (RFC 8142)", true, true,
                 &MakeMap<GeoJsonSeqReport>},
    ReportFormat{"kml", "KML file", "kml", "a map of the positions as KML", true, false,
                 &MakeMap<KmlReport>},
    ReportFormat{"gpx", "GPX file", "gpx", "a map of the positions as GPX", true, false,
                 &MakeMap<GpxReport>},
};

// Given both ends, std::equal compares lengths too, so "geojson" does not match "geojsons". The
// casts are needed because std::tolower is undefined for most negative char values.
bool SameLetters(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::span<const ReportFormat> ReportFormats::All() { return kFormats; }

// The text format is the default only by being the first row, so a new row must not go above it.
const ReportFormat& ReportFormats::Default() { return kFormats.front(); }

const ReportFormat* ReportFormats::Named(std::string_view name) {
    for (const ReportFormat& format : kFormats)
        if (format.name == name) return &format;
    return nullptr;
}

// Only what follows the last dot counts: "a.b.KML" gives "KML" and finds the kml row. A name
// ending in a dot gives an empty extension, which matches no row.
const ReportFormat* ReportFormats::ForFileName(std::string_view fileName) {
    const auto dot = fileName.find_last_of('.');
    if (dot == std::string_view::npos) return nullptr;
    const std::string_view extension = fileName.substr(dot + 1);
    for (const ReportFormat& format : kFormats)
        if (SameLetters(format.extension, extension)) return &format;
    return nullptr;
}
