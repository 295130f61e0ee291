// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage.h"

namespace t7 {

// A 32-bit image with alpha (blue, green, red, alpha bytes): every tile and sprite of a style.
class CDibImage32 : public CDibImage {
public:
    CDibImage32() = default;
    CDibImage32(int width, int height) { Create(width, height); }

    void Create(int width, int height) override;
    // Create for pixels known at once, without zero-filling them first: fill(row, bits) writes
    // the width * 4 bytes of stored row row (0 the bottom row), rows in order.
    template <typename Fill> void CreateByRows(int width, int height, Fill&& fill) {
        CreateSectionByRows(width, height, 32, std::forward<Fill>(fill));
    }
    void SetPixelValue(int x, int y, uint32_t value) override;
    uint32_t GetPixelValue(int x, int row) const override;
};

} // namespace t7
