#include "output/TrackLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Position = TrackLine::Position;
using Parts = std::vector<std::vector<Position>>;
using Runs = std::vector<std::vector<std::size_t>>;

// The line as Draw gives it, part by part.
Parts Drawn(const std::vector<Position>& track) {
    Parts parts;
    if (track.size() >= 2) parts.emplace_back();
    TrackLine::Draw(
        track, [&](const Position& vertex) { parts.back().push_back(vertex); }, [&] { parts.emplace_back(); });
    return parts;
}

// The GPX segments, as the indexes of the positions in each.
Runs Segments(const std::vector<Position>& track) {
    Runs runs;
    for (std::size_t index = 0; index < track.size(); ++index) {
        if (index == 0 || TrackLine::StartsSegment(track[index - 1], track[index])) runs.emplace_back();
        runs.back().push_back(index);
    }
    return runs;
}

struct TrackCase {
    const char* name;
    std::vector<Position> track;  // {latitude, longitude}
    Parts parts;
    Runs runs;
};

void PrintTo(const TrackCase& c, std::ostream* out) { *out << c.name; }

class TrackLineTest : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackLineTest, CutsWhereTheShorterWayCrossesTheMeridian) {
    const Parts parts = Drawn(GetParam().track);
    EXPECT_EQ(TrackLine::PartCount(GetParam().track), parts.size());
    ASSERT_EQ(parts.size(), GetParam().parts.size());
    for (std::size_t part = 0; part < parts.size(); ++part) {
        ASSERT_EQ(parts[part].size(), GetParam().parts[part].size()) << "part " << part;
        for (std::size_t index = 0; index < parts[part].size(); ++index) {
            EXPECT_DOUBLE_EQ(parts[part][index].latitude, GetParam().parts[part][index].latitude);
            EXPECT_DOUBLE_EQ(parts[part][index].longitude, GetParam().parts[part][index].longitude);
        }
    }
    EXPECT_EQ(Segments(GetParam().track), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackLineTest,
    testing::Values(
        TrackCase{"NoCrossing", {{45, 10}, {46, -20}, {47, 150}},
                  {{{45, 10}, {46, -20}, {47, 150}}}, {{0, 1, 2}}},
        // RFC 7946's own example of a line cut at the antimeridian.
        TrackCase{"East", {{45, 170}, {45, -170}}, {{{45, 170}, {45, 180}}, {{45, -180}, {45, -170}}},
                  {{0}, {1}}},
        TrackCase{"WestAtTheLatitudeWhereTheStepMeetsTheMeridian", {{10, -175}, {20, 165}},
                  {{{10, -175}, {12.5, -180}}, {{12.5, 180}, {20, 165}}}, {{0}, {1}}},
        TrackCase{"ThereAndBack", {{0, 179}, {0, -179}, {0, 179}},
                  {{{0, 179}, {0, 180}}, {{0, -180}, {0, -179}, {0, -180}}, {{0, 180}, {0, 179}}},
                  {{0}, {1}, {2}}},
        // Half a turn apart either way is as short: the line keeps to the longitudes.
        TrackCase{"HalfATurnApart", {{0, 90}, {0, -90}}, {{{0, 90}, {0, -90}}}, {{0, 1}}},
        // A position on the meridian ends the part of the side it comes from,
        // whichever sign it has, and begins the next on the other side.
        TrackCase{"ThroughTheMeridianAt180", {{1, 179}, {2, 180}, {3, -179}},
                  {{{1, 179}, {2, 180}}, {{2, -180}, {3, -179}}}, {{0}, {1, 2}}},
        TrackCase{"ThroughTheMeridianAtMinus180", {{1, 179}, {2, -180}, {3, -179}},
                  {{{1, 179}, {2, 180}}, {{2, -180}, {3, -179}}}, {{0}, {1, 2}}},
        // GPX writes 180 as -180, so there the meridian is a side of its own.
        TrackCase{"ToTheMeridianAndBack", {{1, 179}, {2, 180}, {3, 179}},
                  {{{1, 179}, {2, 180}, {3, 179}}}, {{0}, {1}, {2}}},
        TrackCase{"FromTheMeridian", {{1, 180}, {2, -179}}, {{{1, -180}, {2, -179}}}, {{0, 1}}},
        TrackCase{"AlongTheMeridian", {{1, 180}, {2, -180}}, {{{1, 180}, {2, 180}}}, {{0, 1}}},
        TrackCase{"OnePosition", {{1, 2}}, {}, {{0}}},
        TrackCase{"NoPosition", {}, {}, {}}),
    [](const testing::TestParamInfo<TrackCase>& info) { return info.param.name; });

}  // namespace
