#include "output/KmlReport.h"

#include "output/MapDescription.h"
#include "output/UtcTime.h"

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

void KmlReport::WriteTrack(std::string& out, const std::vector<TrackPoint>& track) {
    out += "<Placemark><name>Track</name><LineString><coordinates>\n";
    for (const TrackPoint& point : track) {
        out.append(Degrees(point.longitude)) += ',';
        out.append(Degrees(point.latitude)) += '\n';
    }
    out += "</coordinates></LineString></Placemark>\n";
}
