// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PngWriter.h"

#include "core/format/AtomicFile.h"
#include "render/FrameImage.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <new>

namespace t7 {

namespace {

// What the callbacks share with the encoder: the bytes written so far and the first error.
struct EncodeState {
    std::vector<uint8_t> bytes;
    std::string error;
    bool outOfMemory = false;
};

EncodeState& StateOf(png_structp png) {
    return *static_cast<EncodeState*>(png_get_error_ptr(png));
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    EncodeState& state = StateOf(png);
    if (state.error.empty() && !state.outOfMemory) {
        try {
            state.error = message ? message : "unknown libpng error";
        } catch (const std::bad_alloc&) {
            state.outOfMemory = true;
        }
    }
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, size_t length) {
    EncodeState& state = StateOf(png);
    bool grown = true;
    try {
        state.bytes.insert(state.bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        state.outOfMemory = true;
        grown = false;
    }
    // Raised outside the handler: an error leaves libpng by longjmp, which must not cross it.
    if (!grown)
        png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

// Writes the header, every row and the end of the file. An error comes back here by longjmp,
// so nothing in this function has a destructor.
bool WriteImage(png_structp png, png_infop info, const FrameImage& frame, int level) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, nullptr, OnWrite, OnFlush);
    png_set_IHDR(png, info, png_uint_32(frame.Width()), png_uint_32(frame.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A drawn frame repeats its tiles' texels exactly, which deflate finds best in unfiltered
    // rows: the sample city at 1280 x 1024 is about a third smaller than with adaptive filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    const size_t rowBytes = size_t(frame.Width()) * 3;
    const uint8_t* rows = frame.Bytes().data();
    for (size_t y = 0; y < size_t(frame.Height()); ++y)
        png_write_row(png, rows + y * rowBytes);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> PngWriter::Encode(const FrameImage& frame, int level, std::string* reason) {
    auto fail = [&](const std::string& text) {
        if (reason)
            *reason = text;
        return std::vector<uint8_t>();
    };
    if (frame.IsEmpty())
        return fail("the frame is empty");
    EncodeState state;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    if (!png)
        return fail("libpng could not start");
    png_infop info = png_create_info_struct(png);
    const bool written =
        info && WriteImage(png, info, frame, std::clamp(level, StoredLevel, SmallestLevel));
    png_destroy_write_struct(&png, &info);
    if (!written)
        return fail(state.outOfMemory ? std::string("out of memory")
                                      : "libpng failed: " + state.error);
    return std::move(state.bytes);
}

bool PngWriter::Write(const std::string& path, const FrameImage& frame, int level,
                      std::string* reason) {
    const std::vector<uint8_t> bytes = Encode(frame, level, reason);
    if (bytes.empty())
        return false;
    return AtomicFile::Replace(path, bytes, reason);
}

} // namespace t7
