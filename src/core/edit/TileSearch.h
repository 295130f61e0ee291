// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"
#include "core/map/CubeBox.h"

#include <cstdint>
#include <optional>

namespace t7 {

class MapGrid;

// Which faces a search or a replace of tiles looks at: the lids (lid tiles), the four sides
// (side tiles) or both.
enum class TileFaces { Lids, Sides, Both };

// Finding the cubes that use a tile: every tile byte of a chosen face counts, whether or not
// the face is drawn, since the map holds it all the same.
class TileSearch {
public:
    // Whether block has tile (1..255) on a face of faces.
    static bool Uses(const Block& block, uint8_t tile, TileFaces faces) {
        return tile != 0 && AnyMatch(block, tile, faces) != 0;
    }
    // The block's eight bytes with bit 7 set in each tile byte of faces that holds tile (1..255),
    // every other bit clear: 0 when none does. Branch-free, as a scan of the whole grid needs.
    static uint64_t Matches(const Block& block, uint8_t tile, TileFaces faces) {
        const uint64_t x = Spread(block, tile, faces);
        // Bit 7 set in each non-zero byte, with no carry from one byte into the next.
        const uint64_t nonZero = (((x & Low7) + Low7) | x) & Highs;
        return tile == 0 ? 0 : ~nonZero & Highs;
    }
    // Non-zero exactly when Matches is, in fewer steps, though its bits do not tell which faces
    // match: the first test of a scan over many blocks.
    static uint64_t AnyMatch(const Block& block, uint8_t tile, TileFaces faces) {
        const uint64_t x = Spread(block, tile, faces);
        return (x - Ones) & ~x & Highs;
    }
    // The first cube of scope (cut to the grid) after the cube (afterX, afterY, afterZ), in layer,
    // row, column order, that uses tile on faces; when there is none after it the search wraps
    // round to the start of scope, so that cube itself comes last; it need not lie in scope.
    // Nothing when no cube of scope uses the tile.
    static std::optional<CubeBox> FindNext(const MapGrid& grid, uint8_t tile, TileFaces faces,
                                           const CubeBox& scope, int afterX, int afterY,
                                           int afterZ);

private:
    static constexpr uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    static constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7F;

    // The block's bytes with a zero byte in each tile byte of faces that holds tile, and bit 7
    // set in each byte not looked at.
    static uint64_t Spread(const Block& block, uint8_t tile, TileFaces faces) {
        // Bytes 3 to 6 are the side tiles, byte 7 the lid tile.
        const uint64_t chosen = faces == TileFaces::Lids    ? 0xFF00000000000000
                                : faces == TileFaces::Sides ? 0x00FFFFFFFF000000
                                                            : 0xFFFFFFFFFF000000;
        return (block.Bits() ^ (Ones * tile)) | (Highs & ~chosen);
    }
};

} // namespace t7
