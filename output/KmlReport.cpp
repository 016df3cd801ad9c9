#include "output/KmlReport.h"

#include "output/MapDescription.h"
#include "output/TrackLine.h"
#include "output/UtcTime.h"

namespace {

constexpr const char* kLineStart = "<LineString><coordinates>\n";
constexpr const char* kLineEnd = "</coordinates></LineString>";

}  // namespace

void KmlReport::WriteHeader(std::string& out) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
           "<Document>\n"
           "<name>zeb4decode-cli</name>\n";
}

void KmlReport::WriteFooter(std::string& out) { out += "</Document>\n</kml>\n"; }

// Map viewers show a description as HTML: every value in it is escaped, so
// that a text from outside shows as the plain text it is.
void KmlReport::WritePlace(std::string& out, const Place& place) {
    out += "<Placemark><name>";
    out.append(place.payload);
    out += "</name><description><![CDATA[";
    MapDescription::Append(out, place.properties, place.propertyCount, "<br>");
    out += "]]></description>";
    if (place.seconds)
        out.append("<TimeStamp><when>").append(IsoUtcTime(*place.seconds)) += "</when></TimeStamp>";
    out += "<Point><coordinates>";
    out.append(Degrees(MapPosition::HalfOpenLongitude(place.point.longitude))) += ',';
    out.append(Degrees(place.point.latitude));
    out += "</coordinates></Point></Placemark>\n";
}

// A line that crosses the 180th meridian is cut there into one LineString
// for each side, held together by a MultiGeometry. Each side's end on the
// meridian keeps its own sign, so that no part is drawn round the world.
void KmlReport::WriteTrack(std::string& out, const std::vector<TrackPoint>& track) {
    const bool cut = TrackLine::PartCount(track) > 1;
    out += "<Placemark><name>Track</name>";
    if (cut) out += "<MultiGeometry>";
    out += kLineStart;
    TrackLine::Draw(
        track,
        [&out](const TrackLine::Position& vertex) {
            out.append(Degrees(vertex.longitude)) += ',';
            out.append(Degrees(vertex.latitude)) += '\n';
        },
        [&out] { out.append(kLineEnd).append(kLineStart); });
    out += kLineEnd;
    if (cut) out += "</MultiGeometry>";
    out += "</Placemark>\n";
}
