// The map reports (GeoJSON, KML, GPX) for any two messages, any texts, bias,
// family and track: whatever bytes come in, the file is whole and well-formed
// (GeoJSON as strict JSON, KML and GPX as XML in their namespaces), with a
// point for each message that MapPosition places, at a place, and a line only
// for two, cut where it crosses the 180th meridian and nowhere else.
#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "output/MapTally.h"
#include "output/ReportFormats.h"
#include "output/ReportWriter.h"
#include "output/MapPosition.h"
#include "fuzz/FuzzCheck.h"
#include "report/PayloadDecoder.h"

namespace {

// The order counts: MakeWriter uses the value as an index into kNames, and the fuzzer draws it as
// an integer from 0 to 2. A new format has to change the enum, that array and the range together.
enum class Kind { GeoJson, Kml, Gpx };

// The writers as the format list makes them for every front end.
std::unique_ptr<ReportWriter> MakeWriter(Kind kind, std::ostream& out, MapFamily family, bool track) {
    constexpr const char* kNames[] = {"geojson", "kml", "gpx"};
    const ReportFormat* format = ReportFormats::Named(kNames[static_cast<int>(kind)]);
    // The null test stands first, so isMap is read only through a real pointer.
    ZEB_FUZZ_REQUIRE(format != nullptr && format->isMap);
    return format->make(out, WriterSettings{family, track});
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character further on, so overlapping matches would count too. The
    // tags counted here hold a single "<", at their start, and cannot overlap themselves.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// GeoJSON puts the longitude first. Both 180 and -180 count, as they are the same meridian.
bool OnMeridian(const nlohmann::json& position) { return std::fabs(position[0].get<double>()) == 180; }

// A LineString through every point, or a MultiLineString of parts of two
// positions or more that each keep to one side, joined on the meridian: the
// positions off the meridian are the points, in order.
void CheckGeoJsonLine(const nlohmann::json& geometry, const nlohmann::json& features, std::size_t points) {
    const bool cut = geometry["type"] == "MultiLineString";
    ZEB_FUZZ_REQUIRE(cut || geometry["type"] == "LineString");
    // A LineString is wrapped as an array of one part, so the loop below handles both shapes.
    const nlohmann::json parts = cut ? geometry["coordinates"] : nlohmann::json::array({geometry["coordinates"]});
    // A MultiLineString with a single part fails here: a line that is not cut has to be a plain
    // LineString.
    ZEB_FUZZ_REQUIRE(cut == (parts.size() > 1));
    std::vector<nlohmann::json> offMeridian;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        ZEB_FUZZ_REQUIRE(parts[part].size() >= 2);
        for (std::size_t index = 0; index < parts[part].size(); ++index) {
            const auto& position = parts[part][index];
            // A position on the meridian may be a cut end or a message's own point, and nothing
            // here tells them apart, so both lists leave such positions out.
            if (!OnMeridian(position)) offMeridian.push_back(position);
            // A step of more than 180 degrees has crossed the meridian without a cut: 179 to -179
            // differs by 358. Cut properly, 179 to 180 and -180 to -179 are steps of 1.
            if (index > 0)
                ZEB_FUZZ_REQUIRE(std::fabs(position[0].get<double>() - parts[part][index - 1][0].get<double>()) <= 180);
        }
        if (part == 0) continue;
        const auto& end = parts[part - 1].back();
        const auto& start = parts[part].front();
        // The line leaves on one side and comes back on the other at the same latitude: a part
        // that ends at [180, 10] is followed by one that starts at [-180, 10].
        ZEB_FUZZ_REQUIRE(OnMeridian(end) && OnMeridian(start) && end[1] == start[1] &&
                         end[0].get<double>() == -start[0].get<double>());
    }
    std::vector<nlohmann::json> expected;
    for (std::size_t index = 0; index < points; ++index) {
        const auto& position = features[index]["geometry"]["coordinates"];
        if (!OnMeridian(position)) expected.push_back(position);
    }
    ZEB_FUZZ_REQUIRE(offMeridian == expected);
}

void CheckGeoJson(const std::string& file, std::size_t points, bool line) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check catches.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    ZEB_FUZZ_REQUIRE(!json.is_discarded());
    ZEB_FUZZ_REQUIRE(json["type"] == "FeatureCollection");
    const auto& features = json["features"];
    // The points come first and the line last, so the line's index is the number of points.
    ZEB_FUZZ_REQUIRE(features.size() == points + (line ? 1 : 0));
    for (std::size_t index = 0; index < points; ++index) {
        const auto& coordinates = features[index]["geometry"]["coordinates"];
        ZEB_FUZZ_REQUIRE(features[index]["geometry"]["type"] == "Point");
        const double longitude = coordinates[0].get<double>();
        const double latitude = coordinates[1].get<double>();
        // The same limits as in PlaceOf: a longitude of exactly 180 is a place, a latitude of
        // exactly 90 is not.
        ZEB_FUZZ_REQUIRE(longitude >= -180 && longitude <= 180);
        ZEB_FUZZ_REQUIRE(latitude > -90 && latitude < 90);
    }
    if (line) CheckGeoJsonLine(features[points]["geometry"], features, points);
}

void CheckXml(const std::string& file, const char* ns, const char* point, std::size_t points) {
    // Without the recover option libxml2 returns null for a document that is not well-formed, so
    // that one result covers the whole syntax check. The deleter frees the tree on leaving the
    // function.
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> document(
        xmlReadMemory(file.data(), static_cast<int>(file.size()), "map.xml", "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    ZEB_FUZZ_REQUIRE(document != nullptr);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    ZEB_FUZZ_REQUIRE(root != nullptr && root->ns != nullptr);
    // The namespace is compared by its URI, so the prefix plays no part.
    ZEB_FUZZ_REQUIRE(std::strcmp(reinterpret_cast<const char*>(root->ns->href), ns) == 0);
    // Tags are counted in the raw text: message text that reached the file as balanced markup
    // would still parse, but it would raise this count.
    ZEB_FUZZ_REQUIRE(CountOf(file, point) == points);
}

}  // namespace

// libFuzzer calls this once before the first input, so the parser's global setup is done before
// any document is read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xmlInitParser();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The order of the Consume calls decides what each input byte means. Changing it gives a saved
    // corpus another meaning.
    FuzzedDataProvider provider(data, size);
    const auto kind = static_cast<Kind>(provider.ConsumeIntegralInRange<int>(0, 2));
    const MapFamily family = provider.ConsumeBool() ? MapFamily::Zeb1 : MapFamily::Zeb3;
    const bool track = provider.ConsumeBool();
    const auto biasLatitude = provider.ConsumeIntegral<std::int32_t>();
    const auto biasLongitude = provider.ConsumeIntegral<std::int32_t>();

    std::ostringstream out;
    std::size_t points = 0;
    {
        // The inner scope destroys the writer before the stream is read, so the checked text
        // includes anything its destructor writes.
        const auto writer = MakeWriter(kind, out, family, track);
        for (int message = 0; message < 2; ++message) {
            ResolvedInput resolved;
            // When the input runs short this copies fewer bytes, and the rest of the payload stays
            // as ResolvedInput made it.
            provider.ConsumeData(resolved.payload.data(), resolved.payload.size());
            const std::string input = provider.ConsumeRandomLengthString();
            resolved.timeText = provider.ConsumeRandomLengthString();
            resolved.esnText = provider.ConsumeRandomLengthString();
            DecodedMessage decoded;
            PayloadDecoder::Decode(resolved.payload, biasLatitude, biasLongitude, decoded);
            // The expected number of points comes from MapPosition directly, so the writer's own
            // tally is compared with a separate count.
            if (MapPosition::Pick(decoded, family).point) ++points;
            writer->WriteDecoded(input, resolved, decoded);
        }
        writer->WriteError(provider.ConsumeRandomLengthString(),
                           provider.ConsumeRemainingBytesAsString());
        writer->Finish();
        // Only the two decoded messages count, placed or left off; the error entry adds to neither
        // number. One placed message means 1 and 1.
        ZEB_FUZZ_REQUIRE(writer->Tally() != nullptr && writer->Tally()->placed == points &&
                         writer->Tally()->LeftOffCount() + points == 2);
    }
    const std::string file = out.str();
    const bool line = track && points >= 2;
    switch (kind) {
        case Kind::GeoJson: CheckGeoJson(file, points, line); break;
        case Kind::Kml:
            CheckXml(file, "http://www.opengis.net/kml/2.2", "<Point>", points);
            // A line that is not cut is one LineString without a MultiGeometry; a cut one has
            // several inside it. Without a line both counts are 0.
            ZEB_FUZZ_REQUIRE((CountOf(file, "<LineString>") > 0) == line);
            ZEB_FUZZ_REQUIRE((CountOf(file, "<MultiGeometry>") > 0) == (CountOf(file, "<LineString>") > 1));
            break;
        case Kind::Gpx:
            CheckXml(file, "http://www.topografix.com/GPX/1/1", "<wpt ", points);
            // Only the messages' points may appear in the track, 2 or 0, so a cut at the meridian
            // must add no position here.
            ZEB_FUZZ_REQUIRE(CountOf(file, "<trkpt ") == (line ? points : 0u));
            break;
    }
    return 0;
}
