// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CCubeGeometry.h"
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
struct MapRegion;

// Draws one frame of the map view: the region around the camera layer by layer with its lids and
// sides grouped by tile, the selection tinted, the objects and cars as sprites and the selection
// outline on top, then presents it.
class MapRenderer {
public:
    MapRenderer() = default;
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    // Called once for every car in a frame whose index has no car record in the style (the
    // warning beep, which this layer cannot give). May be empty.
    void SetWarningBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // The style object was loaded again: its tiles must be uploaded anew. Needs no context.
    void StyleChanged() { m_textures.StyleChanged(); }

    // Makes context current, draws the frame for view and presents it. Expects the map view's
    // state (culling and depth test on, its projection set) and leaves it so, with texturing on,
    // alpha testing off and the normal colour.
    void DrawFrame(CGLContext& context, const CityMap& map, const CZantStyle& style,
                   const ViewState& view);

    // Deletes the uploaded textures; the context last drawn with must be current.
    void ReleaseTextures() { m_textures.Release(); }

    // The image a face or object is drawn with, or null when the style has none for it (the
    // face or object is then skipped): a tile number or type beyond the style's counts, a car
    // index without a car record, or an image that could not be made.
    static const CDibImage32* LidImage(const CZantStyle& style, int tile);
    static const CDibImage32* SideImage(const CZantStyle& style, int tile);
    static const CDibImage32* ObjectImage(const CZantStyle& style, const MapObject& object);

private:
    struct FaceEntry {
        FaceQuad quad;
        bool selected;
        bool flat;
    };
    struct Batch {
        int tile;
        bool alphaTest; // lid batches: the flat bit of the block that started the batch
        size_t firstRun;
        size_t endRun;
    };
    struct Run {
        int first;
        int count;
        bool selected;
        bool flat;
    };

    void LidPass(const CityMap& map, const CZantStyle& style, const ViewState& view,
                 const MapRegion& region, const ClipVolume& clip, int z);
    void SidePass(const CityMap& map, const CZantStyle& style, const ViewState& view,
                  const MapRegion& region, const ClipVolume& clip, int z);
    void DrawObjects(const CityMap& map, const CZantStyle& style, const MapRegion& region);
    void ClearBatches();
    // Appends a batch for tile (1..255), which has none yet, with an empty face list.
    void StartBatch(int tile, bool alphaTest);
    // Turns the per-tile face lists of the batches into one vertex array and its runs.
    void BuildRuns();
    void DrawRuns(TileTextureCache::Kind kind, const CZantStyle& style, bool sides);
    void SetHighlight(bool on);
    void SetFlat(bool on);

    TileTextureCache m_textures;
    std::function<void()> m_beep;
    bool m_highlight = false;
    bool m_flat = false;
    std::array<int, 256> m_batchOfTile{};
    std::vector<Batch> m_batches;
    std::array<std::vector<FaceEntry>, 256> m_facesOfTile;
    std::vector<FaceVertex> m_vertices;
    std::vector<Run> m_runs;
};

} // namespace t7
