#include "output/GeoJsonSeqReport.h"

#include <ostream>

namespace {

constexpr char kRecordSeparator = '\x1E';

// The GeoJSON report writes each feature on a line of its own, between the
// lines of the collection's beginning and end, and JSON text holds no raw
// line feed: a line that opens a feature is one whole feature.
constexpr std::string_view kFeatureStart = "{\"type\":\"Feature\"";

}  // namespace

GeoJsonSeqReport::GeoJsonSeqReport(std::ostream& out, MapFamily family, bool track)
    : m_out(out), m_collection(m_collectionText, family, track) {}

void GeoJsonSeqReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                                    const DecodedMessage& message, const InputOrigin& origin) {
    m_collection.WriteDecoded(input, resolved, message, origin);
    PassFeatures();
}

void GeoJsonSeqReport::WriteError(std::string_view input, std::string_view error,
                                  const InputOrigin& origin) {
    m_collection.WriteError(input, error, origin);
}

void GeoJsonSeqReport::Finish() {
    m_collection.Finish();
    PassFeatures();
    m_out.flush();
}

void GeoJsonSeqReport::PassFeatures() {
    const std::string text = m_collectionText.str();
    m_collectionText.str({});
    m_records.clear();
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + begin, end - begin);
        if (line.starts_with(kFeatureStart)) m_records.append(1, kRecordSeparator).append(line) += '\n';
        begin = end + 1;
    }
    m_out.write(m_records.data(), static_cast<std::streamsize>(m_records.size()));
}
