// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"
#include "render/CCubeGeometry.h"
#include "render/LayerFaces.h"
#include "render/ObjectSprites.h"
#include "render/TileTextureCache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace t7 {

class CGLContext;
class CityMap;
class CZantStyle;
class CDibImage32;
struct MapObject;
struct ViewState;
class ClipVolume;
class MapGrid;
struct MapRegion;

// Draws one frame of the map view: the region around the camera layer by layer with its lids and
// sides grouped by tile, the selection tinted, the objects and cars as sprites and the selection
// outline on top, then presents it. The faces and sprites are kept from frame to frame and built
// again only for what changed; a frame draws what can show of them in the same order as a plain
// face-by-face loop, so the picture is that loop's.
class MapRenderer {
public:
    MapRenderer() = default;
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    // Called once for every car in a frame whose index has no car record in the style (the
    // warning beep, which this layer cannot give). May be empty.
    void SetWarningBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // The style object was loaded again: its tiles must be uploaded anew. Needs no context.
    void StyleChanged() {
        m_textures.StyleChanged();
        m_styleReloaded = m_objectStyleReloaded = true;
        m_warm = {};
    }

    // Makes context current, draws the frame for view and presents it. Expects the map view's
    // state (culling and depth test on, its projection set) and leaves it so, with texturing on,
    // alpha testing off and the normal colour.
    void DrawFrame(CGLContext& context, const CityMap& map, const CZantStyle& style,
                   const ViewState& view);

    // Builds the faces of the layers that DrawFrame would draw for view and have changed since
    // they were last built, and nothing else: no OpenGL call, so that a command can build them
    // on another thread while its context is made (the renderer must then not be used elsewhere
    // until it is done). The next DrawFrame draws them without building them again, and its
    // counts leave them out.
    void BuildFaces(const CityMap& map, const CZantStyle& style, const ViewState& view);
    // The faces of cubes the layers hold, drawn or not.
    size_t BuiltFaces() const;

    // Readies context for the frames of style: puts a throwaway frame through every state
    // combination DrawFrame uses, so that the software renderer compiles its shaders now rather
    // than in a later frame. Changes nothing the next frame draws from (the faces and textures
    // kept); each frame uploads the images it draws first, and UploadWaiting the rest. Expects
    // and leaves the state DrawFrame does, with both buffers cleared. Makes context current; does
    // nothing when it was done for this context and style and neither was released or reloaded
    // since.
    void WarmUp(CGLContext& context, const CZantStyle& style);

    // Uploads up to most of the style's images that no frame has drawn yet, so that the frames
    // that first draw them only bind them; returns how many still wait. For idle time: makes
    // context current and leaves no texture bound.
    size_t UploadWaiting(CGLContext& context, const CZantStyle& style, size_t most);

    // What the last DrawFrame did: the faces of cubes and the sprites of objects and cars it sent
    // to OpenGL (those not left out as outside the view or facing away), and the cubes of the
    // layers whose faces it built anew.
    struct FrameCounts {
        size_t faces = 0;
        size_t sprites = 0;
        size_t rebuiltCubes = 0;
    };
    const FrameCounts& LastFrame() const { return m_lastFrame; }

    // Deletes the uploaded textures; the context last drawn with must be current.
    void ReleaseTextures() {
        m_textures.Release();
        m_warm = {};
    }

    // The image a face or object is drawn with, or null when the style has none for it (the
    // face or object is then skipped): a tile number or type beyond the style's counts, a car
    // index without a car record, or an image that could not be made.
    static const CDibImage32* LidImage(const CZantStyle& style, int tile);
    static const CDibImage32* SideImage(const CZantStyle& style, int tile);
    static const CDibImage32* ObjectImage(const CZantStyle& style, const MapObject& object);

private:
    // The faces of one layer and the blocks they were built from.
    struct Layer {
        LayerFaces lids;
        LayerFaces sides;
        std::vector<Block> blocks; // the region's map cubes of the layer, row by row
        uint64_t builtFor = 0;     // the m_generation they were built for; 0 none
    };

    // Starts a new generation of every layer when the region or the style differs from the
    // last frame's.
    void CheckRegionAndStyle(const CZantStyle& style, const MapRegion& region);
    // Rebuilds the shown layers whose blocks changed or that belong to an older generation;
    // several of them (a whole-map edit, a new region or style) are built side by side.
    void RefreshLayers(const MapGrid& grid, const CZantStyle& style, const MapRegion& region,
                       const std::array<bool, 6>& hidden);
    // Whether layer z must be rebuilt; when it must, copies the region's cubes into it.
    bool TakeChangedBlocks(const MapGrid& grid, const MapRegion& region, int z);
    // Builds layer z's faces from its blocks; scanOrder is scratch.
    void BuildLayer(const CZantStyle& style, const MapRegion& region, int z,
                    std::vector<Block>& scanOrder);
    void DrawFaces(const LayerFaces& faces, const LayerFaces::View& view, const CZantStyle& style);
    void DrawObjects(const CityMap& map, const CZantStyle& style, const MapRegion& region,
                     const ClipVolume& clip);
    void UseVertices(const FaceVertex* vertices);
    void SetHighlight(bool on);
    void SetFlat(bool on);

    TileTextureCache m_textures;
    std::function<void()> m_beep;
    FrameCounts m_lastFrame;
    bool m_highlight = false;
    bool m_flat = false;
    const FaceVertex* m_arrays = nullptr; // where the vertex and texture arrays point
    struct Warm {
        const CGLContext* context = nullptr;
        const CZantStyle* style = nullptr;
    } m_warm; // what WarmUp was last done for

    // What the layers were built for.
    const CZantStyle* m_style = nullptr;
    std::vector<const CDibImage32*> m_tileImages;
    bool m_styleReloaded = true;
    bool m_objectStyleReloaded = true;
    int64_t m_region[4] = {0, 0, -1, -1};
    float m_half[2] = {0, 0};
    uint64_t m_generation = 1;

    std::array<Layer, 6> m_layers;
    std::vector<Block> m_scanOrder; // a layer's cubes in scan order, while its faces are built
    ObjectSprites m_objects;
    std::vector<LayerFaces::Run> m_runs;
    std::vector<FaceVertex> m_picked;
    std::vector<ObjectSprites::Group> m_groups;
    std::vector<FaceVertex> m_spriteVertices;
};

} // namespace t7
