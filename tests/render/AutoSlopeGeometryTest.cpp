// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/AutoSlope.h"
#include "core/map/MapGrid.h"
#include "render/CCubeGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

using D = AutoSlope::Direction;
using K = AutoSlope::Kind;

// Corners of the edge a cube shows towards direction (0 NE, 1 SE, 2 SW, 3 NW).
std::array<int, 2> EdgeCorners(D direction) {
    switch (direction) {
    case D::North:
        return {3, 0};
    case D::South:
        return {2, 1};
    case D::West:
        return {3, 2};
    case D::East:
        return {0, 1};
    }
    return {0, 0};
}

D Opposite(D d) {
    return d == D::North ? D::South : d == D::South ? D::North : d == D::West ? D::East : D::West;
}

// Every ramp Auto Slope makes is one continuous surface: neighbouring lids meet at the same
// height, the low end lies on the level below and the high end at the cubes' top.
TEST(AutoSlopeGeometry, NeighbouringLidsOfARampMeetAtTheSameHeight) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    for (D direction : {D::North, D::South, D::West, D::East}) {
        for (K kind : {K::OneCube, K::TwoCubes, K::EightCubes}) {
            const int length = AutoSlope::Length(kind);
            // Positions 0 .. length - 1 from the low end: the slope numbers the ramp gets.
            for (int i = 0; i < length; ++i) {
                const auto& here = geometry.Drops(AutoSlope::SlopeNumber(direction, kind, i));
                const auto low = EdgeCorners(Opposite(direction));
                const auto high = EdgeCorners(direction);
                EXPECT_FLOAT_EQ(here[size_t(low[0])], here[size_t(low[1])]);
                EXPECT_FLOAT_EQ(here[size_t(high[0])], here[size_t(high[1])]);
                EXPECT_GT(here[size_t(low[0])], here[size_t(high[0])]) << "rises towards it";
                if (i == 0) {
                    EXPECT_FLOAT_EQ(here[size_t(low[0])], 1.0f) << "starts on the level below";
                }
                if (i == length - 1) {
                    EXPECT_FLOAT_EQ(here[size_t(high[0])], 0.0f) << "ends at the top";
                }
                if (i + 1 < length) {
                    const auto& next =
                        geometry.Drops(AutoSlope::SlopeNumber(direction, kind, i + 1));
                    EXPECT_FLOAT_EQ(here[size_t(high[0])], next[size_t(low[0])])
                        << int(direction) << " " << int(kind) << " cube " << i;
                }
            }
        }
    }
}

} // namespace
} // namespace t7
