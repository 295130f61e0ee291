#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace t7 {

// The bytes of a style file with its header words and section offsets at hand, for tests that
// damage or rearrange a file.
class StyleFileBytes {
public:
    enum Word { S = 1, L = 2, X = 3, N = 4, O = 8, C = 9, P = 10, G = 11, U = 12 };

    explicit StyleFileBytes(std::vector<uint8_t> fileBytes) : bytes(std::move(fileBytes)) {}

    uint32_t Get(Word w) const { return GetU32(size_t(w) * 4); }
    void Set(Word w, uint32_t v) { PutU32(size_t(w) * 4, v); }

    // Offsets of the trailing sections, from the header's sizes and the end of the file.
    size_t ObjectsAt() const { return bytes.size() - (Get(O) + Get(C) + Get(P) + Get(G) + Get(U)); }
    size_t CarsAt() const { return ObjectsAt() + Get(O); }
    size_t SpritesAt() const { return CarsAt() + Get(C); }
    size_t PageAt() const { return SpritesAt() + Get(P); }
    size_t ClassCountsAt() const { return PageAt() + Get(G); }
    size_t PaletteAt() const {
        const size_t tiles = (size_t(Get(S)) + Get(L) + Get(X) + 16383) / 16384 * 16384;
        return 52 + tiles + Get(N);
    }

    void Insert(size_t at, size_t count, uint8_t value = 0xEE) {
        bytes.insert(bytes.begin() + std::ptrdiff_t(at), count, value);
    }
    // Drops everything from byte length on.
    void CutTo(size_t length) {
        if (length < bytes.size())
            bytes.erase(bytes.begin() + std::ptrdiff_t(length), bytes.end());
    }
    uint32_t GetU32(size_t at) const {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    }
    void PutU16(size_t at, uint16_t v) {
        bytes[at] = uint8_t(v);
        bytes[at + 1] = uint8_t(v >> 8);
    }
    void PutU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
    }

    std::vector<uint8_t> bytes;
};

} // namespace t7
