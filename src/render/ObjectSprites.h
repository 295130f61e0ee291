// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/MapObject.h"
#include "render/CCubeGeometry.h"
#include "render/TileTextureCache.h"

#include <cstdint>
#include <vector>

namespace t7 {

class CDibImage32;
class CZantStyle;
class ClipVolume;
struct MapRegion;

// The objects and cars of the region as sprite quads, built when the objects, the region or the
// style change, and grouped each frame by image so that a frame binds each image about once:
// a sprite joins the latest group of its image only when no sprite of a later group may cover
// the same pixels, so every pair that may overlap on screen keeps its stored order and the
// picture stays that of drawing them one by one in stored order.
class ObjectSprites {
public:
    // Brings the sprites up to date: those of map's objects within region's object area that
    // have an image in style, in stored order. styleChanged forces a rebuild for a style whose
    // images were replaced.
    void Refresh(const std::vector<MapObject>& objects, const CZantStyle& style,
                 const MapRegion& region, bool styleChanged);

    // Cars in the region whose index has no car record in the style.
    int MissingCars() const { return m_missingCars; }

    // The quad the map view draws object's sprite image at, in region's world coordinates.
    static FaceQuad Quad(const MapObject& object, const CDibImage32& image,
                         const MapRegion& region);

    struct Sprite {
        FaceQuad quad;
        int image; // index into Images()
    };
    struct Image {
        TileTextureCache::Kind kind;
        int type;
        const CDibImage32* image;
    };
    // The sprites Refresh made, in stored order, and the images they use in order of first use.
    const std::vector<Sprite>& Sprites() const { return m_sprites; }
    const std::vector<Image>& Images() const { return m_images; }

    struct Group {
        TileTextureCache::Kind kind;
        int type;
        const CDibImage32* image;
        int32_t first; // vertices [first, first + count)
        int32_t count;
    };
    // Fills groups, in drawing order, and their vertices with the sprites that can show in clip
    // on a viewport of width x height pixels; sprites wholly outside the view volume are left
    // out.
    void Arrange(const ClipVolume& clip, int width, int height, std::vector<Group>& groups,
                 std::vector<FaceVertex>& vertices);

private:
    // What the sprites were built from.
    std::vector<MapObject> m_objects;
    const CZantStyle* m_style = nullptr;
    std::vector<const CDibImage32*> m_styleImages;
    int32_t m_styleCounts[2] = {-1, -1}; // cars, objects
    int64_t m_region[4] = {0, 0, -1, -1};
    float m_half[2] = {0, 0};

    std::vector<Sprite> m_sprites;
    std::vector<Image> m_images;
    int m_missingCars = 0;

    // Scratch of Arrange.
    std::vector<int32_t> m_binGroups;
    std::vector<int32_t> m_latestGroupOfImage;
    std::vector<int32_t> m_groupOfSprite;
};

} // namespace t7
