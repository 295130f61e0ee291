#include "render/PngWriter.h"

#include "core/format/AtomicFile.h"
#include "render/FrameImage.h"

#include <algorithm>
#include <array>

namespace t7 {

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutBigEndian32(out, uint32_t(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian32(out, PngWriter::Crc32(&out[typeAt], out.size() - typeAt));
}

} // namespace

uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t PngWriter::Adler32(const uint8_t* data, size_t size, uint32_t adler) {
    uint32_t a = adler & 0xFFFF;
    uint32_t b = adler >> 16;
    while (size > 0) {
        // 5552 bytes is the longest stretch whose sums cannot overflow before the reduction.
        const size_t n = std::min<size_t>(size, 5552);
        for (size_t i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
        data += n;
        size -= n;
    }
    return b << 16 | a;
}

std::vector<uint8_t> PngWriter::Encode(const FrameImage& frame) {
    if (frame.IsEmpty())
        return {};
    const size_t width = size_t(frame.Width());
    const size_t height = size_t(frame.Height());
    const size_t rowBytes = width * 3;

    // Scanlines, each a filter byte 0 (none) and the row.
    std::vector<uint8_t> raw;
    raw.reserve(height * (rowBytes + 1));
    for (size_t y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = &frame.Bytes()[y * rowBytes];
        raw.insert(raw.end(), row, row + rowBytes);
    }

    // A zlib stream of stored deflate blocks.
    constexpr size_t MaxStored = 65535;
    std::vector<uint8_t> z;
    z.reserve(raw.size() + raw.size() / MaxStored * 5 + 16);
    z.push_back(0x78);
    z.push_back(0x01);
    size_t at = 0;
    do {
        const size_t n = std::min(MaxStored, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
    } while (at < raw.size());
    PutBigEndian32(z, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian32(header, uint32_t(width));
    PutBigEndian32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit, RGB, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, const FrameImage& frame, std::string* reason) {
    const std::vector<uint8_t> bytes = Encode(frame);
    if (bytes.empty()) {
        if (reason)
            *reason = "the frame is empty";
        return false;
    }
    return AtomicFile::Replace(path, bytes, reason);
}

} // namespace t7
