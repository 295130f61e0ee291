// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace t7 {

class CDibImage;
class CZantStyle;

// Texture objects for the images of one style, each uploaded once on first use and kept until
// the style changes, so a frame binds a texture where it would otherwise upload it.
class TileTextureCache {
public:
    enum class Kind { Lid, Side, Car, Object };

    TileTextureCache() = default;
    TileTextureCache(const TileTextureCache&) = delete;
    TileTextureCache& operator=(const TileTextureCache&) = delete;
    // Deletes no GL names: call Release with the context current before the context goes.
    ~TileTextureCache() = default;

    // Starts using the cache for style; a different style than last time, or one reported
    // changed by StyleChanged, drops every texture first. The context must be current.
    void Prepare(const CZantStyle& style, const void* context);
    // The style's images were replaced (the style was reloaded into the same object). Needs no
    // current context: the textures are dropped at the next Prepare.
    void StyleChanged() { m_stale = true; }
    // Binds the texture of image number index of kind, uploading image on first use.
    // Precondition: image is that style image.
    void Bind(Kind kind, int index, const CDibImage& image);
    // Whether image number index of kind has been uploaded since the last drop.
    bool Has(Kind kind, int index) const;
    // Deletes every texture object; the context that made them must be current.
    void Release();

private:
    std::array<std::vector<uint32_t>, 4> m_names;
    const CZantStyle* m_style = nullptr;
    const void* m_context = nullptr;
    bool m_stale = false;
};

} // namespace t7
