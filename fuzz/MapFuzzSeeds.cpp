// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small seed inputs for fuzz_map_reader, in the compact form of MapFuzzInput, and checks
// that the reader accepts those meant to be valid.

#include "MapFuzzInput.h"

#include "core/format/ByteIo.h"
#include "core/format/MapFileFormat.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

// The parts of one map file before packing. Compact derives the header sizes from them, so a seed
// cannot disagree with its own header.
struct Sections {
    uint32_t version = t7::MapFileFormat::CompressedVersion;
    uint8_t style = 0;
    Bytes units; // offsets or blocks, repeated by the expansion
    Bytes columns, blocks, objects, passThrough, records;
};

// The compact (odd) form of a file with these sections and matching header sizes.
Bytes Compact(const Sections& s) {
    // An odd first byte selects the compact form in MapFuzzInput.
    Bytes out{1};
    t7::ByteWriter header(out);
    header.U32(s.version);
    // The style byte is padded to four bytes, which with the version and the five sizes makes up
    // the 28-byte header.
    out.insert(out.end(), {s.style, 0, 0, 0});
    header.U32(uint32_t(s.passThrough.size()));
    header.U32(uint32_t(s.objects.size()));
    header.U32(uint32_t(s.columns.size()));
    header.U32(uint32_t(s.blocks.size()));
    header.U32(uint32_t(s.records.size()));
    const size_t unit = s.version == t7::MapFileFormat::QuickVersion ? 8 : 4;
    // The expansion adds 1 to this byte, so units must hold 1 to 256 whole units. Three 8-byte
    // blocks are stored as 24 / 8 - 1 = 2.
    out.push_back(uint8_t(s.units.size() / unit - 1));
    // The sections follow in file order, which is not the order of their sizes in the header.
    for (const Bytes* part : {&s.units, &s.columns, &s.blocks, &s.objects, &s.passThrough})
        out.insert(out.end(), part->begin(), part->end());
    // This block has a fixed length and so no size in the header, but it must still be there ahead
    // of the records.
    out.resize(out.size() + t7::MapFileFormat::PassThroughBlockSize, 0x5A);
    out.insert(out.end(), s.records.begin(), s.records.end());
    return out;
}

// Builds one 8-byte block; the two leading zeros only make room for the type stored over them.
Bytes Block(uint16_t type, uint8_t lid) {
    Bytes out{0, 0, 0x21, 1, 2, 3, 4, lid};
    t7::ByteWriter::StoreU16(out.data(), type);
    return out;
}

Bytes Values(std::initializer_list<uint16_t> values) {
    Bytes out;
    t7::ByteWriter writer(out);
    for (uint16_t v : values)
        writer.U16(v);
    return out;
}

// Two records of 14 bytes each, with 16-bit values stored low byte first: 32, 1 reads as 288.
Bytes Objects() {
    return {32, 1, 64, 2, 0,  0, 3, 0x81, 0, 1, 0, 0, 0, 0,  // a car of model 3
            10, 0, 20, 0, 30, 0, 7, 2,    0, 2, 5, 0, 6, 0}; // an object
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: map_fuzz_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    Sections empty;
    // Two 16-bit zeros make a single 4-byte offset, so every column of the map shares the one
    // record at offset 0.
    empty.units = Values({0, 0});
    empty.columns = Values({0, 0, 0, 0, 0, 0, 0});
    empty.blocks.assign(8, 0);

    Sections varied;
    varied.style = 7;
    // Byte offsets into the column records below, which take 14, 4, 10, 2 and 6 bytes and so start
    // at 0, 14, 18, 28 and 30. Changing a record's length means changing these too.
    for (uint32_t offset : {0u, 14u, 19u, 28u, 0u, 30u, 14u, 28u}) // 19: odd, used as 18
        t7::ByteWriter(varied.units).U32(offset);
    // In each record the first value and the number of values after it add up to 6: {5, 2} has one
    // more value, {6} has none. The later values stay within 0 to 3, as there are four blocks.
    for (const Bytes& record : {Values({0, 0, 1, 2, 0, 1, 2}), Values({5, 2}),
                                Values({2, 3, 0, 3, 1}), Values({6}), Values({4, 3, 1})})
        varied.columns.insert(varied.columns.end(), record.begin(), record.end());
    for (const Bytes& block : {Block(0x4521, 9), Block(0xC0F7, 10), Block(0x3F65, 0), Bytes(8, 0)})
        varied.blocks.insert(varied.blocks.end(), block.begin(), block.end());
    varied.objects = Objects();
    varied.passThrough = {1, 2, 3, 4, 5};
    varied.records.assign(70, 0x33);

    Sections quick;
    quick.version = t7::MapFileFormat::QuickVersion;
    quick.style = 200;
    // Columns and blocks stay empty here, since a quick file carries its blocks in the grid
    // itself.
    for (const Bytes& block : {Block(0x0025, 1), Bytes(8, 0), Block(0x8171, 2)})
        quick.units.insert(quick.units.end(), block.begin(), block.end());
    quick.objects = Objects();
    quick.passThrough = {9};
    quick.records.assign(35, 0x44);

    const std::pair<const char*, Bytes> seeds[] = {
        {"empty-compressed", Compact(empty)},
        {"varied-compressed", Compact(varied)},
        {"quick", Compact(quick)},
        {"header-only", Bytes(29, 0)},
    };
    int status = 0;
    for (const auto& [name, bytes] : seeds) {
        std::ofstream((dir / name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        t7::CityMap map;
        std::string reason;
        // Compared as a string, because == on two char pointers would compare addresses. The first
        // byte of this seed is 0, so its other 28 zeros reach the reader as they are, and it must
        // reject them.
        const bool valid = std::string(name) != "header-only";
        // Expands the seed just as the fuzz targets do, so the check covers the bytes the reader
        // will really see.
        if (t7::MapReader::Parse(t7::MapFuzzInput::Expand(bytes), map, &reason) != valid) {
            std::fprintf(stderr, "map_fuzz_seeds: %s: %s\n", name, reason.c_str());
            status = 1;
        }
    }
    return status;
}
