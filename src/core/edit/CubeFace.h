// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace t7 {

// The five visible faces of a cube under the codes that picking, the map view and the preview
// share; a code is also the index of per-face arrays and the face's name in a pick.
enum class CubeFace : uint8_t { Lid = 0, TopSide = 1, BottomSide = 2, LeftSide = 3, RightSide = 4 };

inline constexpr int CubeFaceCount = 5;

// Every face in code order, and the four sides (all but the lid) in code order.
inline constexpr std::array<CubeFace, CubeFaceCount> AllCubeFaces{
    CubeFace::Lid, CubeFace::TopSide, CubeFace::BottomSide, CubeFace::LeftSide,
    CubeFace::RightSide};
inline constexpr std::array<CubeFace, CubeFaceCount - 1> SideCubeFaces{
    CubeFace::TopSide, CubeFace::BottomSide, CubeFace::LeftSide, CubeFace::RightSide};

} // namespace t7
