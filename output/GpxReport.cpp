#include "output/GpxReport.h"

#include "output/MapDescription.h"
#include "output/TrackLine.h"
#include "output/UtcTime.h"

void GpxReport::WriteHeader(std::string& out) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"zeb4decode-cli\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
}

void GpxReport::WriteFooter(std::string& out) { out += "</gpx>\n"; }

// Opens the point's element and writes its time, which comes first in it.
void GpxReport::Point(std::string& out, const char* element, double latitude, double longitude,
                      const std::optional<std::int64_t>& seconds) {
    out.append("<").append(element).append(" lat=\"").append(Degrees(latitude));
    out.append("\" lon=\"").append(Degrees(MapPosition::HalfOpenLongitude(longitude))) += "\">";
    if (seconds) out.append("<time>").append(IsoUtcTime(*seconds)) += "</time>";
}

// Waypoint children in the schema's order: time, name, desc, type.
void GpxReport::WritePlace(std::string& out, const Place& place) {
    Point(out, "wpt", place.point.latitude, place.point.longitude, place.seconds);
    out.append("<name>").append(place.payload) += "</name><desc>";
    MapDescription::Append(out, place.properties, place.propertyCount, "\n");
    out += "</desc></wpt>\n";
}

// A segment for each side of the 180th meridian: a track's points are the
// positions as reported, so none is added on the meridian, and readers draw
// no line between segments.
void GpxReport::WriteTrack(std::string& out, const std::vector<TrackPoint>& track) {
    out += "<trk><name>Track</name><trkseg>\n";
    for (std::size_t index = 0; index < track.size(); ++index) {
        const TrackPoint& point = track[index];
        if (index > 0 && TrackLine::StartsSegment({track[index - 1].latitude, track[index - 1].longitude},
                                                  {point.latitude, point.longitude}))
            out += "</trkseg><trkseg>\n";
        Point(out, "trkpt", point.latitude, point.longitude, point.seconds);
        out += "</trkpt>\n";
    }
    out += "</trkseg></trk>\n";
}
