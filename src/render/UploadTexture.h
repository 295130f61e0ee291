// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

class CDibImage;

// Makes image's pixel block the current 2D texture (level 0, no border, its own size): a 24-bit
// image as three components from blue-green-red bytes, any other as four components from
// blue-green-red-alpha bytes, rows in stored order so texture row 0 is the picture's bottom row.
// An empty image uploads nothing. A GL context must be current.
void UploadTexture(const CDibImage& image);

} // namespace t7
