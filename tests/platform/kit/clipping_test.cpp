/*
 * Checks clipping in two ways with random input from fixed seeds, so that a failure can be
 * repeated. The first test compares the clipped pieces of an area with the area itself, point by
 * point. The second drives every drawing call of a workstation with extreme numbers and asks only
 * that it gets through.
 */
#include "platform/kit/geometry/clipping.hpp"
#include "platform/kit/workstation.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

namespace nuv::kit {
namespace {

// Uses the even-odd rule: a place is inside if an odd number of edges cross its row to the left of
// it. In a square from 2 to 7, x = 4 has one crossing on its left and x = 8 has two.
bool covers(const Path& area, Vertex place) {
    std::vector<double> crossings;
    find_crossings(area, place.y, crossings);
    return std::count_if(crossings.begin(), crossings.end(), [&](double x) { return x < place.x; }) % 2 == 1;
}

TEST(Clipping, ThePiecesOfATangledAreaCoverWhatItCoveredInsideTheRectangle) {
    // On so coarse a grid, vertices and edges often lie on the rectangle's edges.
    constexpr Rect clip{2, 3, 7, 8};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        Path area(3 + random() % 8);
        for (Vertex& vertex : area)
            vertex = {double(random() % 11), double(random() % 11)};
        const std::vector<Path> pieces = clip_area(area, clip);
        // The fractions keep the 100 sample points off the whole-numbered grid lines, where the
        // vertices and the rectangle's edges lie and inside or outside would be a matter of
        // convention.
        for (double x = 0.4137; x < 10; ++x) {
            for (double y = 0.7291; y < 10; ++y) {
                const bool drawn = std::any_of(pieces.begin(), pieces.end(), [&](auto& p) {
                    return covers(p, {x, y});
                });
                ASSERT_EQ(drawn, lies_within({{x, y}}, clip) && covers(area, {x, y})) << "round " << round;
            }
        }
    }
}

TEST(Clipping, EveryDeviceTakesNumbersAtTheLimits) {
    const test::TestMachine machine;
    constexpr int numbers[] = {INT_MIN, -32768, -1, 0, 1, 7, 30, 900, 24575, 24576, 32767, 32768, INT_MAX};
    std::mt19937 random(2);
    const auto any = [&] { return numbers[random() % std::size(numbers)]; };
    // The casts also produce line types and alignments that no enumerator names. Nothing drawn is
    // compared; a crash or an exception fails the test.
    for (const Device device : {Device::Display, Device::Printer, Device::Plotter, Device::Metafile}) {
        Workstation station(device);
        for (int round = 0; round < 60; ++round) {
            station.clear();
            station.set_clip({any(), any(), any(), any()});
            station.set_line_style({LineType(any()), any(), any()});
            station.set_fill_style({any(), any()});
            station.set_text_style({any(), any(), any(), HAlign(any()), VAlign(any())});
            const Point points[] = {{any(), any()}, {any(), any()}, {any(), any()}, {any(), any()}};
            station.polyline(points);
            station.fill_area(points);
            station.arc({points[0], any(), any()}, {any(), any()});
            station.pie({points[1], any(), any()}, {any(), any()});
            station.text(points[2], "a\xDB");
        }
        EXPECT_NO_THROW(station.close());
    }
}

} // namespace
} // namespace nuv::kit
