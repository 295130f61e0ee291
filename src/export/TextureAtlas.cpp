// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextureAtlas.h"

#include "core/style/CDibImage32.h"

#include <algorithm>
#include <numeric>

namespace t7 {

// Gathers images into one RGBA picture and converts image coordinates to places in it. Add gives
// each pair of image address and see-through flag one entry number, Pack chooses the picture's
// size, places the entries and has Draw copy their texels, and Uv reads those places. Uv therefore
// holds only after a successful Pack that followed the last Add.
int TextureAtlas::Add(const CDibImage32& image, bool seeThrough) {
    const auto [place, added] = m_index.try_emplace({&image, seeThrough}, int(m_entries.size()));
    if (added)
        m_entries.push_back({&image, seeThrough});
    return place->second;
}

bool TextureAtlas::Pack(int maxSide, std::string* reason) {
    // Shelves of the entries from the tallest, on the power-of-two width that gives the smallest
    // picture, and of those the squarest.
    std::vector<size_t> order(m_entries.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The frame counts on both sides, so an image 64 texels wide takes a cell of 68.
    auto cellWidth = [&](size_t i) { return m_entries[i].image->Width() + 2 * Border; };
    auto cellHeight = [&](size_t i) { return m_entries[i].image->Height() + 2 * Border; };
    // Equal cells keep the order in which they were added, so the same calls give the same
    // picture.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cellHeight(a) != cellHeight(b) ? cellHeight(a) > cellHeight(b)
                                              : cellWidth(a) > cellWidth(b);
    });
    // The smallest power of two not below side: 68 gives 128, 128 stays, and 0 gives 1.
    auto roundUp = [](int64_t side) {
        int64_t p = 1;
        while (p < side)
            p *= 2;
        return p;
    };
    // Lays the entries out on shelves of width; the height they take.
    auto layOut = [&](int64_t width, bool place) {
        int64_t x = 0, y = 0, shelf = 0;
        for (size_t i : order) {
            if (cellWidth(i) > width)
                return int64_t(-1);
            // Starts a new shelf below when the cell would cross the right edge: on a width of 128
            // a second cell of 68 would end at 136.
            if (x + cellWidth(i) > width) {
                y += shelf;
                x = 0;
                shelf = 0;
            }
            if (place) {
                m_entries[i].x = int(x) + Border;
                m_entries[i].y = int(y) + Border;
            }
            x += cellWidth(i);
            shelf = std::max<int64_t>(shelf, cellHeight(i));
        }
        return y + shelf;
    };
    int64_t bestWidth = 0, bestArea = 0, bestSide = 0;
    // Trial layouts only measure; entries get their places once the best width is known.
    for (int64_t width = 1; width <= maxSide; width *= 2) {
        const int64_t height = layOut(width, false);
        if (height < 0 || roundUp(std::max<int64_t>(height, 1)) > maxSide)
            continue;
        const int64_t area = width * roundUp(std::max<int64_t>(height, 1));
        const int64_t side = std::max(width, roundUp(std::max<int64_t>(height, 1)));
        // On a full tie the narrower width stays: 128 x 256 is kept over 256 x 128.
        if (bestWidth == 0 || area < bestArea || (area == bestArea && side < bestSide)) {
            bestWidth = width;
            bestArea = area;
            bestSide = side;
        }
    }
    if (bestWidth == 0) {
        if (reason)
            *reason = "the textures do not fit in a picture of " + std::to_string(maxSide) + " x " +
                      std::to_string(maxSide) + " texels";
        return false;
    }
    m_width = int(bestWidth);
    // With no entries the layout has height 0, which is raised to 1 to give a picture of one
    // texel.
    m_height = int(roundUp(std::max<int64_t>(layOut(bestWidth, true), 1)));
    m_rgba.assign(size_t(m_width) * size_t(m_height) * 4, 0);
    for (const Entry& entry : m_entries)
        Draw(entry);
    return true;
}

void TextureAtlas::Draw(const Entry& entry) {
    const CDibImage32& image = *entry.image;
    const int w = image.Width(), h = image.Height();
    // Runs over the frame too; clamping the coordinates repeats the nearest edge texel there.
    for (int y = -Border; y < h + Border; ++y) {
        // Picture rows run from the image's top row, which is its last stored row.
        const int row = h - 1 - std::clamp(y, 0, h - 1);
        uint8_t* out =
            &m_rgba[(size_t(entry.y + y) * size_t(m_width) + size_t(entry.x - Border)) * 4];
        for (int x = -Border; x < w + Border; ++x, out += 4) {
            const uint32_t argb = image.GetPixelValue(std::clamp(x, 0, w - 1), row);
            out[0] = uint8_t(argb >> 16);
            out[1] = uint8_t(argb >> 8);
            out[2] = uint8_t(argb);
            // The view's alpha test keeps texels whose alpha is above one half.
            out[3] = !entry.seeThrough || (argb >> 24) > 127 ? 255 : 0;
        }
    }
}

std::array<float, 2> TextureAtlas::Uv(int entry, float s, float t) const {
    const Entry& e = m_entries[size_t(entry)];
    // The entry's place already leaves out the frame: x = 2, width 64 and s = 0.5 in a picture 128
    // wide give (2 + 32) / 128 = 0.265625.
    const double u = (e.x + double(s) * e.image->Width()) / m_width;
    const double v = (e.y + (1.0 - double(t)) * e.image->Height()) / m_height;
    return {float(u), float(v)};
}

} // namespace t7
