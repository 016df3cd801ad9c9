#pragma once

#include "output/MapReport.h"

// A KML 2.2 document: a placemark for each position, named by its payload,
// with the message's main fields in its description and the notification's
// time as its time stamp; with --track a LineString placemark through them,
// one LineString for each side of the 180th meridian where it crosses it.
class KmlReport : public MapReport {
public:
    using MapReport::MapReport;

private:
    void WriteHeader(std::string& out) override;
    void WritePlace(std::string& out, const Place& place) override;
    void WriteTrack(std::string& out, const std::vector<TrackPoint>& track) override;
    void WriteFooter(std::string& out) override;
};
