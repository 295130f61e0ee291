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
    void SetPixelValue(int x, int y, uint32_t value) override;
    uint32_t GetPixelValue(int x, int row) const override;
};

} // namespace t7
