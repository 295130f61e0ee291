// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace t7 {

class CDibImage32;

// One RGBA picture holding every image a model is textured with, each once for each way it is
// drawn: opaque (alpha 255 everywhere) or see-through (alpha 0 where the view's alpha test drops
// a texel, 255 elsewhere). Each image is framed by copies of its edge texels, so that nearest
// sampling anywhere on a face, its edges included, reads only that face's image.
class TextureAtlas {
public:
    // Texels of frame around each image.
    static constexpr int Border = 2;

    // The entry of image drawn so, added when new. image must outlive the atlas.
    int Add(const CDibImage32& image, bool seeThrough);

    // Places every entry and draws the picture, whose sides are powers of two no larger than
    // maxSide. False, with reason, when the entries do not fit.
    bool Pack(int maxSide, std::string* reason = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Width x height x 4 bytes: red, green, blue, alpha, rows top first.
    const std::vector<uint8_t>& Rgba() const { return m_rgba; }

    // Where the image coordinates (s, t) of entry (t = 1 at the image's top row) lie in the
    // picture as (u, v), both 0..1, v from the top.
    std::array<float, 2> Uv(int entry, float s, float t) const;

private:
    struct Entry {
        const CDibImage32* image;
        bool seeThrough;
        int x = 0, y = 0; // the image's top-left texel in the picture
    };

    void Draw(const Entry& entry);

    std::vector<Entry> m_entries;
    std::map<std::pair<const CDibImage32*, bool>, int> m_index;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_rgba;
};

} // namespace t7
