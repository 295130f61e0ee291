// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage.h"

namespace t7 {

// A 24-bit image (blue, green, red bytes): the mini-map picture and converted pictures.
class CDibImage24 : public CDibImage {
public:
    CDibImage24() = default;
    CDibImage24(int width, int height) { Create(width, height); }

    void Create(int width, int height) override;
    // Writes the low three bytes of value (blue, green, red).
    void SetPixelValue(int x, int y, uint32_t value) override;
    // Returns blue + green * 2^8 + red * 2^16.
    uint32_t GetPixelValue(int x, int row) const override;
};

} // namespace t7
