#pragma once

#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>

#include "output/GeoJsonReport.h"
#include "output/ReportWriter.h"

// GeoJSON Text Sequences (RFC 8142): the GeoJSON report's features, each a
// record of its own with a record separator (0x1E) before it and a line feed
// after it, and nothing around them. A reader takes each record as it comes,
// and the file is whole after every record, so the format suits a follower
// and a file that is appended to. The features are the GeoJSON report's own,
// byte for byte, so the two formats can never tell a position differently.
class GeoJsonSeqReport : public ReportWriter {
public:
    GeoJsonSeqReport(std::ostream& out, MapFamily family, bool track);

    using ReportWriter::WriteDecoded;
    using ReportWriter::WriteError;
    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message, const InputOrigin& origin) override;
    void WriteError(std::string_view input, std::string_view error,
                    const InputOrigin& origin) override;
    void Finish() override;
    const MapTally* Tally() const override { return m_collection.Tally(); }

private:
    void PassFeatures();

    std::ostream& m_out;
    std::ostringstream m_collectionText;
    GeoJsonReport m_collection;
    std::string m_records;
};
