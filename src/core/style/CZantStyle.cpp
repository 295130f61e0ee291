#include "core/style/CZantStyle.h"

#include "core/style/StyleReader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace t7 {

namespace {

// Reads the whole file at path into bytes, a regular file in one read of its length; false when
// it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::error_code error;
    const uintmax_t length =
        std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
    if (!error && length > 0 && length < SIZE_MAX / 2) {
        bytes.resize(size_t(length));
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(length));
        bytes.resize(size_t(in.gcount()));
        if (!in || in.peek() == std::char_traits<char>::eof())
            return !in.bad();
    }
    // The rest of a file that grew, or one without a length, in steps.
    constexpr size_t Step = size_t(1) << 20;
    for (;;) {
        const size_t at = bytes.size();
        bytes.resize(at + Step);
        in.read(reinterpret_cast<char*>(bytes.data() + at), std::streamsize(Step));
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

bool CZantStyle::LoadCarModelNumbers(const std::string& path, std::vector<uint8_t>& models,
                                     MessageSink& messages) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    models = StyleReader::CarModelNumbers(bytes, messages);
    return true;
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
