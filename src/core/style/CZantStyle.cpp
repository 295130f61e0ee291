// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CZantStyle.h"

#include "core/format/RegularFile.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleReader.h"

#include <cerrno>
#include <limits>
#include <new>

namespace t7 {

namespace {

constexpr const char* OutOfMemory = "Style Error: there is not enough memory to load this style";

// The bytes of the style file at path; false when it cannot be read.
bool ReadStyleFile(const std::string& path, std::vector<uint8_t>& bytes, MessageSink& messages) {
    // Only a regular file is read, and never more than it held when opened: a FIFO would block
    // the reader and a device such as /dev/zero would never end. RegularFile reports a failed
    // allocation as a reason.
    std::string reason;
    int openError = 0;
    if (!RegularFile::ReadAll(path, std::numeric_limits<size_t>::max(), bytes, &reason,
                              &openError)) {
        // A missing file needs no box of its own: the caller asks for another one.
        if (openError != ENOENT)
            messages.Message("Style Error: " + path + ": " + reason);
        return false;
    }
    return true;
}

// Reads the style file at path with read, which takes its bytes; false when the file cannot be
// read or memory runs out.
template <class Read>
bool ReadFromStyleFile(const std::string& path, MessageSink& messages, Read read) {
    std::vector<uint8_t> bytes;
    if (!ReadStyleFile(path, bytes, messages))
        return false;
    try {
        read(bytes);
    } catch (const std::bad_alloc&) {
        messages.Message(OutOfMemory);
        return false;
    }
    return true;
}

} // namespace

bool CZantStyle::Load(const std::string& path, MessageSink& messages) {
    Free();
    std::vector<uint8_t> bytes;
    if (!ReadStyleFile(path, bytes, messages))
        return false;
    return LoadBytes(bytes, messages);
}

bool CZantStyle::LoadCarModelNumbers(const std::string& path, std::vector<uint8_t>& models,
                                     MessageSink& messages) {
    return ReadFromStyleFile(path, messages, [&](std::span<const uint8_t> bytes) {
        models = StyleReader::CarModelNumbers(bytes, messages);
    });
}

bool CZantStyle::LoadSummary(const std::string& path, StyleSummary& summary,
                             MessageSink& messages) {
    return ReadFromStyleFile(path, messages, [&](std::span<const uint8_t> bytes) {
        summary = StyleReader::Summary(bytes, messages);
    });
}

StyleSummary CZantStyle::Summary() const {
    return {sideTileCount, lidTileCount, objectCount, CarModelNumbers()};
}

bool CZantStyle::LoadBytes(std::span<const uint8_t> bytes, MessageSink& messages) {
    Free();
    try {
        StyleReader::Read(bytes, *this, messages);
    } catch (const std::bad_alloc&) {
        Free();
        messages.Message(OutOfMemory);
        return false;
    }
    return true;
}

void CZantStyle::Free() {
    lidTiles.clear();
    lidTileCount = 0;
    lidColours.clear();
    sideTiles.clear();
    sideTileCount = 0;
    spritePage.reset();
    sprites.clear();
    spriteCount = 0;
    objectInfos.clear();
    objectCount = 0;
    spriteClassCounts.fill(0);
    cars.clear();
    carCount = 0;
    carImages.clear();
    objectImages.clear();
}

// Keeps record order and duplicates, because a car's position in this list is the index that
// CityMap::BindCars stores.
std::vector<uint8_t> CZantStyle::CarModelNumbers() const {
    std::vector<uint8_t> models;
    models.reserve(cars.size());
    for (const CarInfo& car : cars)
        models.push_back(car.ModelNumber());
    return models;
}

// The count and the vector are separate public fields, so n is checked against both; the sign test
// comes first because a negative n would turn into a huge size_t.
const CDibImage32* CZantStyle::LidTile(int n) const {
    return n >= 0 && n < lidTileCount && size_t(n) < lidTiles.size() ? lidTiles[size_t(n)].get()
                                                                     : nullptr;
}

const CDibImage32* CZantStyle::SideTile(int n) const {
    return n >= 0 && n < sideTileCount && size_t(n) < sideTiles.size() ? sideTiles[size_t(n)].get()
                                                                       : nullptr;
}

} // namespace t7
