// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/DibImageConversion.h"

#include "core/style/CDibImage32.h"

#include <cstdint>
#include <cstring>

namespace t7 {

namespace {

// The image with its rows turned top first and each texel passed through texel.
template <typename Texel>
QImage Convert(const CDibImage32& image, QImage::Format format, Texel texel) {
    const int w = image.Width();
    const int h = image.Height();
    QImage out(w, h, format);
    if (image.IsEmpty() || out.isNull())
        return {};
    const uint8_t* bits = image.Bits();
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = bits + size_t(h - 1 - y) * size_t(image.Stride());
        auto* dst = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            uint32_t v;
            std::memcpy(&v, src + size_t(x) * 4, 4);
            dst[x] = texel(v);
        }
    }
    return out;
}

} // namespace

QImage DibImageConversion::Opaque(const CDibImage32& image) {
    return Convert(image, QImage::Format_RGB32, [](uint32_t v) { return v | 0xFF000000u; });
}

QImage DibImageConversion::AsDrawn(const CDibImage32& image) {
    // The view draws a texel only where its alpha passes one half.
    return Convert(image, QImage::Format_ARGB32,
                   [](uint32_t v) { return (v >> 24) > 127 ? (v | 0xFF000000u) : 0u; });
}

} // namespace t7
