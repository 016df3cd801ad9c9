#pragma once

#include "output/MapReport.h"

// A GPX 1.1 file: a waypoint for each position, named by its payload, with
// the notification's time where known and the message's main fields as its
// description; with --track a track through them, a segment for each side
// of the 180th meridian.
class GpxReport : public MapReport {
public:
    using MapReport::MapReport;

private:
    void WriteHeader(std::string& out) override;
    void WritePlace(std::string& out, const Place& place) override;
    void WriteTrack(std::string& out, const std::vector<TrackPoint>& track) override;
    void WriteFooter(std::string& out) override;

    void Point(std::string& out, const char* element, double latitude, double longitude,
               const std::optional<std::int64_t>& seconds);
};
