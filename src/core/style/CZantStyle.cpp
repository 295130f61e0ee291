#include "core/style/CZantStyle.h"

#include "core/style/StyleReader.h"

#include <fstream>

namespace t7 {

namespace {

// Reads the whole file at path into bytes; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    constexpr size_t Chunk = 1 << 20;
    for (;;) {
        const size_t at = bytes.size();
        bytes.resize(at + Chunk);
        in.read(reinterpret_cast<char*>(bytes.data() + at), std::streamsize(Chunk));
        bytes.resize(at + size_t(in.gcount()));
        if (!in)
            break;
    }
    return !in.bad();
}

} // namespace

bool CZantStyle::Load(const std::string& path, MessageSink& messages) {
    Free();
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    return LoadBytes(bytes, messages);
}

bool CZantStyle::LoadBytes(std::span<const uint8_t> bytes, MessageSink& messages) {
    Free();
    StyleReader::Read(bytes, *this, messages);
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

std::vector<uint8_t> CZantStyle::CarModelNumbers() const {
    std::vector<uint8_t> models;
    models.reserve(cars.size());
    for (const CarInfo& car : cars)
        models.push_back(car.ModelNumber());
    return models;
}

const CDibImage32* CZantStyle::LidTile(int n) const {
    return n >= 0 && n < lidTileCount && size_t(n) < lidTiles.size() ? lidTiles[size_t(n)].get()
                                                                     : nullptr;
}

const CDibImage32* CZantStyle::SideTile(int n) const {
    return n >= 0 && n < sideTileCount && size_t(n) < sideTiles.size() ? sideTiles[size_t(n)].get()
                                                                       : nullptr;
}

} // namespace t7
