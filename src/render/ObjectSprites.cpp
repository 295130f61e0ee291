// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ObjectSprites.h"

#include "core/edit/MapRegion.h"
#include "core/style/CZantStyle.h"
#include "render/ClipVolume.h"
#include "render/MapRenderer.h"

#include <algorithm>
#include <cmath>

namespace t7 {

namespace {

// Screen bins of this many pixels square record the latest group drawn over them.
constexpr int BinSide = 4;

// Every car and object image of style, in record order, for telling a reloaded style apart.
std::vector<const CDibImage32*> StyleImages(const CZantStyle& style) {
    // An entry without an image stays in as null, so the list also differs when a slot gains or
    // loses its image.
    std::vector<const CDibImage32*> images;
    images.reserve(style.carImages.size() + style.objectImages.size());
    for (const auto* list : {&style.carImages, &style.objectImages})
        for (const auto& image : *list)
            images.push_back(image.get());
    return images;
}

} // namespace

// Compares everything the sprites depend on with the copies kept from the last rebuild, and
// returns early when all match, leaving the sprites, images and missing-car count as they were.
// Images are compared by address only, so pixels replaced behind the same pointers go unnoticed
// unless styleChanged is set.
void ObjectSprites::Refresh(const std::vector<MapObject>& objects, const CZantStyle& style,
                            const MapRegion& region, bool styleChanged) {
    const int64_t area[4] = {region.x0, region.y0, region.columns, region.rows};
    std::vector<const CDibImage32*> styleImages = StyleImages(style);
    if (!styleChanged && &style == m_style && style.carCount == m_styleCounts[0] &&
        style.objectCount == m_styleCounts[1] && styleImages == m_styleImages &&
        std::equal(area, area + 4, m_region) && m_half[0] == region.halfX &&
        m_half[1] == region.halfY && objects == m_objects)
        return;
    m_objects = objects;
    m_style = &style;
    m_styleImages = std::move(styleImages);
    m_styleCounts[0] = style.carCount;
    m_styleCounts[1] = style.objectCount;
    std::copy(area, area + 4, m_region);
    m_half[0] = region.halfX;
    m_half[1] = region.halfY;

    m_sprites.clear();
    m_images.clear();
    m_missingCars = 0;
    // Images get numbers in the order they are first used: cars first, then objects, by type.
    std::vector<int> carImage(size_t(std::max(style.carCount, 0)), -1);
    std::vector<int> objectImage(size_t(std::max(style.objectCount, 0)), -1);
    for (const MapObject& object : objects) {
        // This test comes first so that a car outside the region is not counted as missing.
        if (!region.HoldsObjectAt(object.x / 64, object.y / 64))
            continue;
        // ObjectImage would give null for such a car as well, but then it could not be told from
        // one whose image is merely absent.
        if (object.IsCar() && object.type >= style.carCount) {
            ++m_missingCars;
            continue;
        }
        const CDibImage32* image = MapRenderer::ObjectImage(style, object);
        if (!image)
            continue;
        std::vector<int>& numbers = object.IsCar() ? carImage : objectImage;
        // A reference, so the number given below is remembered for the next object of this type.
        int& number = numbers[object.type];
        if (number < 0) {
            number = int(m_images.size());
            m_images.push_back(
                {object.IsCar() ? TileTextureCache::Kind::Car : TileTextureCache::Kind::Object,
                 object.type, image});
        }
        m_sprites.push_back({Quad(object, *image, region), number});
    }
}

FaceQuad ObjectSprites::Quad(const MapObject& object, const CDibImage32& image,
                             const MapRegion& region) {
    return CCubeGeometry::Instance().SpriteQuad(
        region.ObjectX(object.x), region.ObjectY(object.y), MapRegion::ObjectZ(object.z),
        MapRegion::ObjectAngle(object.rotation), image.Width(), image.Height());
}

// Works in two passes: the first gives each visible sprite a group and counts vertices, the second
// copies the quads into place. With images A, B, A in stored order, the third sprite joins group 0
// if it shares no bin with B, otherwise it opens group 2.
void ObjectSprites::Arrange(const ClipVolume& clip, int width, int height,
                            std::vector<Group>& groups, std::vector<FaceVertex>& vertices) {
    groups.clear();
    vertices.clear();
    // Rounded up so that a partial bin at the edge counts: 10 pixels need 3 bins. At least one
    // keeps the clamp below valid for an empty viewport.
    const int binColumns = std::max(1, (width + BinSide - 1) / BinSide);
    const int binRows = std::max(1, (height + BinSide - 1) / BinSide);
    m_binGroups.assign(size_t(binColumns) * size_t(binRows), -1);
    m_latestGroupOfImage.assign(m_images.size(), -1);
    m_groupOfSprite.assign(m_sprites.size(), -1);
    // A sprite reaching behind the eye's plane may cover any pixel: it counts as drawn over
    // every bin, which this floor records at once.
    int32_t everyBin = -1;
    int32_t latestGroup = -1;

    for (size_t i = 0; i < m_sprites.size(); ++i) {
        const Sprite& sprite = m_sprites[i];
        // A sprite left out here keeps group -1, which the second pass skips.
        if (clip.QuadOutside(sprite.quad))
            continue;
        const std::optional<ClipVolume::Bounds> bounds =
            clip.WindowBounds(sprite.quad, width, height);
        // The bins the sprite may cover, one pixel more each way for rounding.
        int bx0 = 0, by0 = 0, bx1 = binColumns - 1, by1 = binRows - 1;
        if (bounds) {
            // Clamps before converting to int, so coordinates far outside the viewport land in an
            // edge bin: 9.5 gives bin 2, -1 gives bin 0.
            auto bin = [](double v, int count) {
                return int(std::clamp(std::floor(v / BinSide), 0.0, double(count - 1)));
            };
            bx0 = bin(bounds->x0 - 1, binColumns);
            bx1 = bin(bounds->x1 + 1, binColumns);
            by0 = bin(bounds->y0 - 1, binRows);
            by1 = bin(bounds->y1 + 1, binRows);
        }
        int32_t drawnOver = everyBin;
        if (!bounds) {
            // It may overlap any sprite so far, so the latest group of all decides.
            drawnOver = latestGroup;
        } else {
            for (int by = by0; by <= by1; ++by)
                for (int bx = bx0; bx <= bx1; ++bx)
                    drawnOver = std::max(drawnOver, m_binGroups[size_t(by) * binColumns + bx]);
        }
        int32_t& group = m_latestGroupOfImage[size_t(sprite.image)];
        // An equal number is no obstacle, since sprites within one group keep their stored order.
        if (group < 0 || drawnOver > group) {
            group = int32_t(groups.size());
            const Image& image = m_images[size_t(sprite.image)];
            groups.push_back({image.kind, image.type, image.image, 0, 0});
        }
        // The sprite may have joined an older group, which must not lower the latest.
        latestGroup = std::max(latestGroup, group);
        if (!bounds) {
            everyBin = std::max(everyBin, group);
        } else {
            for (int by = by0; by <= by1; ++by)
                for (int bx = bx0; bx <= bx1; ++bx) {
                    int32_t& drawn = m_binGroups[size_t(by) * binColumns + bx];
                    drawn = std::max(drawn, group);
                }
        }
        m_groupOfSprite[i] = group;
        groups[size_t(group)].count += 4;
    }

    // Turns counts into offsets: counts 8 and 4 give firsts 0 and 8 and 12 vertices in all. Each
    // count is zeroed to serve as the write position below.
    int32_t first = 0;
    for (Group& g : groups) {
        g.first = first;
        first += g.count;
        g.count = 0;
    }
    vertices.resize(size_t(first));
    // Going through the sprites in stored order keeps that order inside each group, and brings
    // each count back to its full value.
    for (size_t i = 0; i < m_sprites.size(); ++i) {
        if (m_groupOfSprite[i] < 0)
            continue;
        Group& g = groups[size_t(m_groupOfSprite[i])];
        std::copy(m_sprites[i].quad.begin(), m_sprites[i].quad.end(),
                  vertices.begin() + g.first + g.count);
        g.count += 4;
    }
}

} // namespace t7
