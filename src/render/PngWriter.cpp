// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PngWriter.h"

#include "core/format/AtomicFile.h"
#include "render/FrameImage.h"
#include "render/TaskThread.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <initializer_list>
#include <new>
#include <utility>

namespace t7 {

namespace {

// The pixels to encode: width x height, rows top first, no padding, components per pixel red,
// green, blue and (with 4) alpha.
struct Picture {
    int width;
    int height;
    int components;
    const uint8_t* bytes;

    size_t RowBytes() const { return size_t(width) * size_t(components); }
};

// The image data is deflated in horizontal strips at the same time, each strip primed with the
// window of input before it, and the strips joined into one zlib stream: every strip but the
// last ends on a byte boundary (a sync flush), the Adler-32 of the whole is combined from the
// strips'. How the rows are split depends only on the picture, so the same picture always gives
// the same file.
constexpr size_t MostStrips = 8;
constexpr size_t LeastStripBytes = 128 * 1024;
constexpr size_t WindowBytes = 32 * 1024;

// Every row is sent with filter type None: a drawn frame repeats its tiles' texels exactly,
// which deflate finds best in unfiltered rows.
constexpr Bytef FilterNone = 0;

struct Strip {
    size_t firstRow = 0;
    size_t endRow = 0;
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    uLong inputBytes = 0;
    std::string error;
    std::exception_ptr failure;
};

// Feeds bytes to the stream, growing out as deflate fills it.
bool Deflate(z_stream& stream, const Bytef* bytes, size_t count, int flush,
             std::vector<uint8_t>& out, size_t& used) {
    stream.next_in = const_cast<Bytef*>(bytes);
    stream.avail_in = uInt(count);
    for (;;) {
        if (used == out.size())
            out.resize(out.size() + out.size() / 2 + 1024);
        stream.next_out = out.data() + used;
        stream.avail_out = uInt(std::min<size_t>(out.size() - used, UINT_MAX));
        const int result = deflate(&stream, flush);
        used = out.size() - stream.avail_out;
        if (result == Z_STREAM_ERROR)
            return false;
        const bool done = flush == Z_FINISH ? result == Z_STREAM_END
                                            : stream.avail_in == 0 && stream.avail_out != 0;
        if (done)
            return true;
    }
}

// The filtered rows [first, end) as deflate's input sees them, in pieces.
template <typename Visit>
void ForEachInput(const Picture& picture, size_t first, size_t end, Visit visit) {
    for (size_t y = first; y < end; ++y) {
        visit(&FilterNone, 1);
        visit(picture.bytes + y * picture.RowBytes(), picture.RowBytes());
    }
}

void DeflateStrip(const Picture& picture, int level, bool last, Strip& strip) {
    z_stream stream{};
    // Raw deflate: the zlib header and checksum are written once for the joined stream.
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        strip.error = "zlib could not start";
        return;
    }
    auto fail = [&](const char* text) {
        strip.error = text;
        deflateEnd(&stream);
    };
    if (strip.firstRow > 0) {
        // The window that one stream would have seen: the last 32 KiB of the rows before.
        const size_t rowInput = picture.RowBytes() + 1;
        const size_t rows = std::min(strip.firstRow, (WindowBytes + rowInput - 1) / rowInput);
        std::vector<uint8_t> window;
        window.reserve(rows * rowInput);
        ForEachInput(picture, strip.firstRow - rows, strip.firstRow,
                     [&](const Bytef* bytes, size_t count) {
                         window.insert(window.end(), bytes, bytes + count);
                     });
        const size_t skip = window.size() > WindowBytes ? window.size() - WindowBytes : 0;
        if (deflateSetDictionary(&stream, window.data() + skip, uInt(window.size() - skip)) != Z_OK)
            return fail("zlib refused the strip's window");
    }
    const uLong inputBytes = uLong((strip.endRow - strip.firstRow) * (picture.RowBytes() + 1));
    strip.deflated.resize(deflateBound(&stream, inputBytes) + 64);
    size_t used = 0;
    bool ok = true;
    ForEachInput(picture, strip.firstRow, strip.endRow, [&](const Bytef* bytes, size_t count) {
        strip.adler = adler32_z(strip.adler, bytes, count);
        ok = ok && Deflate(stream, bytes, count, Z_NO_FLUSH, strip.deflated, used);
    });
    ok = ok && Deflate(stream, nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH, strip.deflated, used);
    if (!ok)
        return fail("zlib failed");
    deflateEnd(&stream);
    strip.deflated.resize(used);
    strip.inputBytes = inputBytes;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// Appends a chunk of type with the given data pieces, then its CRC-32.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5],
              std::initializer_list<std::pair<const uint8_t*, size_t>> pieces) {
    size_t length = 0;
    for (const auto& piece : pieces)
        length += piece.second;
    PutBe32(out, uint32_t(length));
    const size_t crcFrom = out.size();
    out.insert(out.end(), type, type + 4);
    for (const auto& piece : pieces)
        out.insert(out.end(), piece.first, piece.first + piece.second);
    PutBe32(out, uint32_t(crc32_z(0, out.data() + crcFrom, out.size() - crcFrom)));
}

// The zlib header for a 32 KiB window, its level field as zlib would set it.
std::array<uint8_t, 2> ZlibHeader(int level) {
    const int levelField = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    const unsigned header = 0x78u << 8 | unsigned(levelField) << 6;
    return {uint8_t(header >> 8), uint8_t(header | (31 - header % 31))};
}

std::vector<uint8_t> EncodePicture(const Picture& picture, int level, std::string* reason) {
    auto fail = [&](const std::string& text) {
        if (reason)
            *reason = text;
        return std::vector<uint8_t>();
    };
    level = std::clamp(level, PngWriter::StoredLevel, PngWriter::SmallestLevel);
    const size_t height = size_t(picture.height);
    const size_t inputBytes = height * (picture.RowBytes() + 1);
    const size_t stripCount =
        std::clamp<size_t>(inputBytes / LeastStripBytes, 1, std::min(MostStrips, height));
    try {
        std::vector<Strip> strips(stripCount);
        for (size_t i = 0; i < stripCount; ++i) {
            strips[i].firstRow = height * i / stripCount;
            strips[i].endRow = height * (i + 1) / stripCount;
        }
        // The first strip is deflated here, each other on a thread of its own.
        auto run = [&picture, level, stripCount](Strip& strip, size_t index) {
            try {
                DeflateStrip(picture, level, index + 1 == stripCount, strip);
            } catch (...) {
                strip.failure = std::current_exception();
            }
        };
        {
            std::vector<TaskThread> others;
            others.reserve(stripCount - 1);
            for (size_t i = 1; i < stripCount; ++i)
                others.emplace_back([&run, &strips, i] { run(strips[i], i); });
            run(strips[0], 0);
        }
        for (const Strip& strip : strips) {
            if (strip.failure)
                std::rethrow_exception(strip.failure);
            if (!strip.error.empty())
                return fail(strip.error);
        }

        uLong adler = strips[0].adler;
        size_t deflatedBytes = 0;
        for (size_t i = 0; i < stripCount; ++i) {
            if (i > 0)
                adler = adler32_combine(adler, strips[i].adler, z_off_t(strips[i].inputBytes));
            deflatedBytes += strips[i].deflated.size();
        }
        std::vector<uint8_t> png;
        png.reserve(deflatedBytes + 64 + 12 * stripCount);
        const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        png.insert(png.end(), signature, signature + 8);
        std::vector<uint8_t> header;
        PutBe32(header, uint32_t(picture.width));
        PutBe32(header, uint32_t(picture.height));
        // 8 bits a component; RGB or RGBA; deflate; adaptive filtering; no interlace.
        const uint8_t rest[5] = {8, uint8_t(picture.components == 4 ? 6 : 2), 0, 0, 0};
        header.insert(header.end(), rest, rest + 5);
        PutChunk(png, "IHDR", {{header.data(), header.size()}});
        // One IDAT per strip: the zlib header opens the first, the checksum closes the last.
        const std::array<uint8_t, 2> zlibHeader = ZlibHeader(level);
        std::vector<uint8_t> checksum;
        PutBe32(checksum, uint32_t(adler));
        for (size_t i = 0; i < stripCount; ++i) {
            const std::vector<uint8_t>& d = strips[i].deflated;
            PutChunk(png, "IDAT",
                     {{zlibHeader.data(), i == 0 ? zlibHeader.size() : 0},
                      {d.data(), d.size()},
                      {checksum.data(), i + 1 == stripCount ? checksum.size() : 0}});
        }
        PutChunk(png, "IEND", {});
        return png;
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    }
}

} // namespace

std::vector<uint8_t> PngWriter::Encode(const FrameImage& frame, int level, std::string* reason) {
    if (frame.IsEmpty()) {
        if (reason)
            *reason = "the frame is empty";
        return {};
    }
    return EncodePicture({frame.Width(), frame.Height(), 3, frame.Bytes().data()}, level, reason);
}

std::vector<uint8_t> PngWriter::EncodeRgba(int width, int height, std::span<const uint8_t> rgba,
                                           int level, std::string* reason) {
    if (width < 1 || height < 1 || rgba.size() != size_t(width) * size_t(height) * 4) {
        if (reason)
            *reason = "the picture is empty or its size does not match its pixels";
        return {};
    }
    return EncodePicture({width, height, 4, rgba.data()}, level, reason);
}

bool PngWriter::Write(const std::string& path, const FrameImage& frame, int level,
                      std::string* reason) {
    const std::vector<uint8_t> bytes = Encode(frame, level, reason);
    if (bytes.empty())
        return false;
    return AtomicFile::Replace(path, bytes, reason);
}

} // namespace t7
