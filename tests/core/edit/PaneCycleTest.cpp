// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaneCycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace t7 {
namespace {

constexpr std::optional<size_t> None = std::nullopt;

TEST(PaneCycle, StepsRoundTheOpenPanesBothWays) {
    // Main window, Mini Map (closed), Cube Edit, Selector.
    const std::vector<bool> open = {true, false, true, true};
    const struct {
        std::optional<size_t> current;
        bool forward;
        std::optional<size_t> next;
    } cases[] = {
        {0, true, 2},     // skips the closed pane
        {2, true, 3},     //
        {3, true, 0},     // wraps forwards
        {0, false, 3},    // wraps backwards
        {3, false, 2},    //
        {2, false, 0},    // skips the closed pane backwards
        {None, true, 0},  // from a window not in the ring: the first open pane
        {None, false, 3}, // ... or the last
        {1, true, 0},     // a closed current counts as nowhere
        {1, false, 3},    //
        {9, true, 0},     // out of range too
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaneCycle::Next(open, c.current, c.forward), c.next)
            << (c.current ? int(*c.current) : -1) << (c.forward ? " forward" : " backward");
}

TEST(PaneCycle, EdgesOfTheRing) {
    // A lone open pane keeps the keyboard; with none open there is nowhere to go.
    EXPECT_EQ(PaneCycle::Next({true, false, false}, 0, true), 0u);
    EXPECT_EQ(PaneCycle::Next({true, false, false}, 0, false), 0u);
    EXPECT_EQ(PaneCycle::Next({false, false, true}, None, true), 2u);
    EXPECT_EQ(PaneCycle::Next({false, false, true}, None, false), 2u);
    EXPECT_EQ(PaneCycle::Next({false, false}, None, true), None);
    EXPECT_EQ(PaneCycle::Next({false, false}, 0, false), None);
    EXPECT_EQ(PaneCycle::Next({}, None, true), None);
    // The first pane closed: forward from nowhere still finds the next open one.
    EXPECT_EQ(PaneCycle::Next({false, true, true}, None, true), 1u);
}

} // namespace
} // namespace t7
