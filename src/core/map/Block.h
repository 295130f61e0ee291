// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace t7 {

static_assert(std::endian::native == std::endian::little,
              "map records are stored in memory in their little-endian file layout");

// One cube of the map: the 8-byte record exactly as it is stored in files and on the clipboard.
struct Block {
    // Bits 0-3 directions, 4-6 block type, 7 flat, 8-13 slope, 14-15 lid rotation.
    uint16_t type = 0;
    // Bits 0-2 traffic light, 3-4 remap, 5 flip top/bottom, 6 flip left/right, 7 railway.
    uint8_t ext = 0;
    uint8_t left = 0;   // side tile of the face towards smaller x; 0 = no face
    uint8_t right = 0;  // side tile of the face towards larger x
    uint8_t top = 0;    // side tile of the face towards smaller y
    uint8_t bottom = 0; // side tile of the face towards larger y
    uint8_t lid = 0;    // lid tile of the upper face

    enum TypeBits : uint16_t {
        DirUp = 0x0001,
        DirDown = 0x0002,
        DirLeft = 0x0004,
        DirRight = 0x0008,
        TypeMask = 0x0070,
        FlatBit = 0x0080,
        SlopeMask = 0x3F00,
        RotationMask = 0xC000,
    };
    // The block types that have a name; types 6 and 7 have none and are kept as they are.
    enum Kind : int { Air, Water, Road, Pavement, Field, Building, NamedKinds };
    // Slope numbers 0 to SlopeShapes - 1 have a shape; the field holds up to 63.
    static constexpr int SlopeShapes = 45;

    enum ExtBits : uint8_t {
        TrafficLightMask = 0x07,
        RemapMask = 0x18,
        FlipTopBottomBit = 0x20,
        FlipLeftRightBit = 0x40,
        RailwayBit = 0x80,
    };

    // The empty cube is all eight bytes zero; any set bit or tile makes a cube non-empty.
    bool IsEmpty() const { return type == 0 && ext == 0 && Tiles() == 0; }

    int BlockType() const { return (type >> 4) & 7; }
    bool IsFlat() const { return (type & FlatBit) != 0; }
    int Slope() const { return (type >> 8) & 63; }
    int LidRotation() const { return (type >> 14) & 3; }
    int TrafficLight() const { return ext & 7; }
    int Remap() const { return (ext >> 3) & 3; }
    int FlipTopBottom() const { return (ext >> 5) & 1; }
    int FlipLeftRight() const { return (ext >> 6) & 1; }
    bool IsRailway() const { return (ext & RailwayBit) != 0; }

    void SetBlockType(int v) { type = uint16_t((type & ~TypeMask) | ((v & 7) << 4)); }
    void SetFlat(bool on) { type = uint16_t(on ? (type | FlatBit) : (type & ~FlatBit)); }
    void SetSlope(int v) { type = uint16_t((type & ~SlopeMask) | ((v & 63) << 8)); }
    void SetLidRotation(int v) { type = uint16_t((type & ~RotationMask) | ((v & 3) << 14)); }
    void SetTrafficLight(int v) { ext = uint8_t((ext & ~TrafficLightMask) | (v & 7)); }
    void SetRemap(int v) { ext = uint8_t((ext & ~RemapMask) | ((v & 3) << 3)); }
    void SetFlipTopBottom(bool on) {
        ext = uint8_t(on ? (ext | FlipTopBottomBit) : (ext & ~FlipTopBottomBit));
    }
    void SetFlipLeftRight(bool on) {
        ext = uint8_t(on ? (ext | FlipLeftRightBit) : (ext & ~FlipLeftRightBit));
    }
    void SetRailway(bool on) { ext = uint8_t(on ? (ext | RailwayBit) : (ext & ~RailwayBit)); }

    // The eight bytes as one number, for hashing and exact comparison.
    uint64_t Bits() const {
        uint64_t v;
        std::memcpy(&v, this, sizeof v);
        return v;
    }

    friend bool operator==(const Block& a, const Block& b) { return a.Bits() == b.Bits(); }

private:
    uint64_t Tiles() const {
        return uint64_t(left) | uint64_t(right) | uint64_t(top) | uint64_t(bottom) | uint64_t(lid);
    }
};

static_assert(sizeof(Block) == 8);

} // namespace t7
