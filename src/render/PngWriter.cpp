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

// The pixels to encode: width x height, rows top first, no padding, components per pixel red,
// green, blue and (with 4) alpha.
struct Picture {
    int width;
    int height;
    int components;
    const uint8_t* bytes;
};

// Writes the header, every row and the end of the file. An error comes back here by longjmp,
// so nothing in this function has a destructor.
bool WriteImage(png_structp png, png_infop info, const Picture& picture, int level) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, nullptr, OnWrite, OnFlush);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 picture.components == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A drawn frame repeats its tiles' texels exactly, which deflate finds best in unfiltered
    // rows: the sample city at 1280 x 1024 is about a third smaller than with adaptive filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    const size_t rowBytes = size_t(picture.width) * size_t(picture.components);
    for (size_t y = 0; y < size_t(picture.height); ++y)
        png_write_row(png, picture.bytes + y * rowBytes);
    png_write_end(png, nullptr);
    return true;
}

std::vector<uint8_t> EncodePicture(const Picture& picture, int level, std::string* reason) {
    auto fail = [&](const std::string& text) {
        if (reason)
            *reason = text;
        return std::vector<uint8_t>();
    };
    EncodeState state;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    if (!png)
        return fail("libpng could not start");
    png_infop info = png_create_info_struct(png);
    const bool written =
        info && WriteImage(png, info, picture,
                           std::clamp(level, PngWriter::StoredLevel, PngWriter::SmallestLevel));
    png_destroy_write_struct(&png, &info);
    if (!written)
        return fail(state.outOfMemory ? std::string("out of memory")
                                      : "libpng failed: " + state.error);
    return std::move(state.bytes);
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
