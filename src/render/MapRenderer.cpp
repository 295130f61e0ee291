// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapRenderer.h"

#include "core/edit/FaceTile.h"
#include "core/edit/MapRegion.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "render/CGLContext.h"
#include "render/ClipVolume.h"
#include "render/MapCamera.h"
#include "render/TaskThread.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

namespace t7 {

namespace {

void SetNormalColour() {
    glColor3ub(255, 255, 255);
}

// Turns an empty image into null, so that callers need a single test for "nothing to draw".
const CDibImage32* Usable(const CDibImage32* image) {
    return image && !image->IsEmpty() ? image : nullptr;
}

// The index has to pass both the style's count and the size of the vector, as either may be the
// smaller one; a negative index gives null.
const CDibImage32* ImageAt(const std::vector<std::unique_ptr<CDibImage32>>& images, int count,
                           int index) {
    if (index < 0 || index >= count || size_t(index) >= images.size())
        return nullptr;
    return Usable(images[size_t(index)].get());
}

// Cubes are drawn only with a style that has both kinds of tile.
bool HasCubeTiles(const CZantStyle& style) {
    return style.lidTileCount > 0 && style.sideTileCount > 0;
}

} // namespace

const CDibImage32* MapRenderer::LidImage(const CZantStyle& style, int tile) {
    return Usable(style.LidTile(tile));
}

const CDibImage32* MapRenderer::SideImage(const CZantStyle& style, int tile) {
    return Usable(style.SideTile(tile));
}

const CDibImage32* MapRenderer::ObjectImage(const CZantStyle& style, const MapObject& object) {
    return object.IsCar() ? ImageAt(style.carImages, style.carCount, object.type)
                          : ImageAt(style.objectImages, style.objectCount, object.type);
}

// Draws cubes, then objects, then the selection outline, and swaps buffers. The caller must have
// set the projection, since only the model-view matrix is loaded here. The statistics are cleared
// first, so a frame that can't make its context current reports zeros.
void MapRenderer::DrawFrame(CGLContext& context, const CityMap& map, const CZantStyle& style,
                            const ViewState& view) {
    m_lastFrame = {};
    if (!context.MakeCurrent())
        return;
    glDisable(GL_ALPHA_TEST);
    // Where the alpha test is on, an alpha of 128 out of 255 (0.502) passes and 127 (0.498) is
    // dropped.
    glAlphaFunc(GL_GREATER, 0.5f);
    MapCamera::UseFirstVertexConvention();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MapCamera::ApplyCameraTransform(view);
    const MapRegion region = MapRegion::FromView(view);
    // Read from the matrices in force, so it must come after the camera transform.
    const ClipVolume clip = ClipVolume::FromCurrentMatrices();
    m_textures.Prepare(style, &context);
    SetNormalColour();
    // These members mirror the OpenGL state so that SetHighlight, SetFlat and UseVertices can skip
    // calls that change nothing. Other drawing in the context may have changed that state since
    // the last frame, so the mirrors start afresh; the null pointer forces the first UseVertices
    // to set its arrays.
    m_highlight = false;
    m_flat = false;
    m_arrays = nullptr;

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    if (HasCubeTiles(style)) {
        // The check must come before RefreshLayers, which compares each layer with the generation
        // that the check may raise.
        CheckRegionAndStyle(style, region);
        const std::optional<ClipVolume::Eye> eye = clip.FindEye();
        RefreshLayers(map.grid, style, region, view.layerHidden);
        // An empty box tints nothing.
        const Selection tinted =
            view.tintSelection ? view.selection : Selection{0, 0, 0, -1, -1, -1};
        // Runs from the lowest layer to the highest, the order MapPicker also draws in. The
        // layer's one View serves both its lids and its sides.
        for (int z = 5; z >= 0; --z) {
            if (view.layerHidden[size_t(z)])
                continue;
            const Layer& layer = m_layers[size_t(z)];
            const LayerFaces::View layerView(layer.lids, region, clip, eye, tinted);
            DrawFaces(layer.lids, layerView, style);
            DrawFaces(layer.sides, layerView, style);
        }
    }
    // Faces may end on a selected run, and the red tint would otherwise carry over to the sprites.
    if (m_highlight)
        SetHighlight(false);

    if (style.objectCount > 0 && view.showObjects)
        DrawObjects(map, style, region, clip);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);

    // Uses the selection itself rather than tinted, so the outline appears even when tinting is
    // off.
    const MapRegion::Box box = region.OutlineBox(view.selection);
    glColor3ub(255, 0, 0);
    glDisable(GL_TEXTURE_2D);
    // Without the depth test the outline shows through the cubes in front of it.
    glDisable(GL_DEPTH_TEST);
    for (float z : {box.zTop, box.zBottom}) {
        glBegin(GL_LINE_LOOP);
        glVertex3f(box.xMin, box.yMax, z);
        glVertex3f(box.xMax, box.yMax, z);
        glVertex3f(box.xMax, box.yMin, z);
        glVertex3f(box.xMin, box.yMin, z);
        glEnd();
    }
    // The two loops above gave the top and bottom edges; these four lines join their corners, one
    // for each pairing of x and y.
    glBegin(GL_LINES);
    for (float x : {box.xMin, box.xMax})
        for (float y : {box.yMax, box.yMin}) {
            glVertex3f(x, y, box.zTop);
            glVertex3f(x, y, box.zBottom);
        }
    glEnd();

    // The next frame doesn't enable texturing or depth testing itself, so both must be on again
    // when this one ends.
    SetNormalColour();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, 0);
    context.SwapBuffers();
}

// Does DrawFrame's check and refresh without drawing, so that a following frame with the same map,
// style and view finds its layers built.
void MapRenderer::BuildFaces(const CityMap& map, const CZantStyle& style, const ViewState& view) {
    if (!HasCubeTiles(style))
        return;
    const MapRegion region = MapRegion::FromView(view);
    CheckRegionAndStyle(style, region);
    RefreshLayers(map.grid, style, region, view.layerHidden);
}

// Counts what is stored, four vertices to a face, including layers that were built earlier and are
// hidden now.
size_t MapRenderer::BuiltFaces() const {
    size_t faces = 0;
    for (const Layer& layer : m_layers)
        faces += (layer.lids.Vertices().size() + layer.sides.Vertices().size()) / 4;
    return faces;
}

void MapRenderer::WarmUp(CGLContext& context, const CZantStyle& style) {
    // The context and style are told apart by address, and a pair already warmed returns before
    // the context is touched. If MakeCurrent fails, nothing is noted and a later call tries again.
    if ((m_warm.context == &context && m_warm.style == &style) || !context.MakeCurrent())
        return;
    m_warm = {&context, &style};
    // The throwaway frame: a few cubes and sprites that take every path of DrawFrame (lids
    // with and without alpha testing, solid and flat sides, selected and not, objects and cars,
    // the outline), drawn and cleared away.
    auto firstTile = [&](auto image) {
        // Gives the lowest tile from 1 to 255 that has an image, or 0 when none has.
        for (int tile = 1; tile < 256; ++tile)
            if (image(style, tile))
                return tile;
        return 0;
    };
    const int lid = firstTile(LidImage), side = firstTile(SideImage);
    CityMap map;
    Block solid, flat;
    solid.lid = flat.lid = uint8_t(lid);
    solid.top = solid.bottom = solid.left = solid.right = uint8_t(side);
    flat.top = flat.left = uint8_t(side);
    flat.SetFlat(true);
    ViewState view;
    view.columnsDrawn = view.rowsDrawn = 4;
    view.rotationX = 330; // some sides face the eye
    // Selects the single cube at (128, 124) on layer 0, so that both tinted and plain runs occur.
    view.selection = {128, 124, 0, 128, 124, 0};
    for (int z : {0, 1}) {
        // Column 127 comes before 128 in scan order, so its block starts the lid batch: a flat one
        // on layer 0, which turns alpha testing on, and a solid one on layer 1, which leaves it
        // off.
        map.grid.At(127, 124, z) = z == 0 ? flat : solid; // starts the flat lid batch
        map.grid.At(128, 124, z) = solid;
        map.grid.At(129, 125, z) = flat;
    }
    for (bool car : {true, false}) {
        if ((car ? style.carCount : style.objectCount) == 0)
            continue;
        MapObject o;
        // Object positions count 64 units to a block, so 64 * 128 + 32 = 8224 is the middle of
        // block 128.
        o.x = 64 * 128 + 32;
        o.y = 64 * 124 + 32;
        o.remap = car ? MapObject::CarBit : 0;
        map.objects.push_back(o);
    }
    // Drawn by a renderer of its own, so that this one's faces, sprites and textures stay as
    // they are for the next frame.
    MapRenderer throwaway;
    throwaway.DrawFrame(context, map, style, view);
    throwaway.ReleaseTextures();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Binds up to most images that the cache doesn't have yet and returns how many are still left.
// With 10 missing and most = 4, four are bound and 6 is returned; with most = 0 it only counts. It
// also returns 0 when the context can't be made current.
size_t MapRenderer::UploadWaiting(CGLContext& context, const CZantStyle& style, size_t most) {
    if (!context.MakeCurrent())
        return 0;
    m_textures.Prepare(style, &context);
    size_t waiting = 0;
    auto offer = [&](TileTextureCache::Kind kind, int index, const CDibImage32* image) {
        if (!Usable(image) || m_textures.Has(kind, index))
            return;
        if (most > 0) {
            m_textures.Bind(kind, index, *image);
            --most;
        } else {
            ++waiting;
        }
    };
    for (int tile = 0; tile < style.lidTileCount; ++tile)
        offer(TileTextureCache::Kind::Lid, tile, LidImage(style, tile));
    for (int tile = 0; tile < style.sideTileCount; ++tile)
        offer(TileTextureCache::Kind::Side, tile, SideImage(style, tile));
    // Stops at the smaller of the count and the vector's size, the same limits ImageAt applies.
    for (int car = 0; car < style.carCount && size_t(car) < style.carImages.size(); ++car)
        offer(TileTextureCache::Kind::Car, car, style.carImages[size_t(car)].get());
    for (int object = 0; object < style.objectCount && size_t(object) < style.objectImages.size();
         ++object)
        offer(TileTextureCache::Kind::Object, object, style.objectImages[size_t(object)].get());
    glBindTexture(GL_TEXTURE_2D, 0);
    return waiting;
}

// Raises m_generation when the region, the style or a tile image differs from the last call. That
// outdates every layer at once, because a layer counts as built only while its builtFor equals
// m_generation.
void MapRenderer::CheckRegionAndStyle(const CZantStyle& style, const MapRegion& region) {
    const int64_t area[4] = {region.x0, region.y0, region.columns, region.rows};
    std::vector<const CDibImage32*> tileImages;
    tileImages.reserve(size_t(style.lidTileCount) + size_t(style.sideTileCount) + 1);
    for (int tile = 0; tile < 256; ++tile) {
        tileImages.push_back(LidImage(style, tile));
        tileImages.push_back(SideImage(style, tile));
    }
    // Comparing image addresses finds images that were replaced, but not new contents at an old
    // address or a new style placed where the old one was; m_styleReloaded forces the rebuild in
    // those cases.
    if (!m_styleReloaded && &style == m_style && tileImages == m_tileImages &&
        std::equal(area, area + 4, m_region) && m_half[0] == region.halfX &&
        m_half[1] == region.halfY)
        return;
    m_style = &style;
    m_tileImages = std::move(tileImages);
    m_styleReloaded = false;
    std::copy(area, area + 4, m_region);
    m_half[0] = region.halfX;
    m_half[1] = region.halfY;
    ++m_generation;
}

// Layers of at least this many cubes of the region are built on threads of their own.
constexpr size_t ParallelBuildCubes = 64 * 64;

// Finds the visible layers whose blocks changed, then rebuilds their lids and sides. Hidden layers
// are neither compared nor copied, so their changes are picked up in the first refresh after they
// are shown.
void MapRenderer::RefreshLayers(const MapGrid& grid, const CZantStyle& style,
                                const MapRegion& region, const std::array<bool, 6>& hidden) {
    // All block copying finishes here, before any thread starts, so the builds read the layers'
    // own copies and never the map.
    std::vector<int> changed;
    for (int z = 5; z >= 0; --z)
        if (!hidden[size_t(z)] && TakeChangedBlocks(grid, region, z))
            changed.push_back(z);
    if (changed.empty())
        return;
    for (int z : changed)
        m_lastFrame.rebuiltCubes += m_layers[size_t(z)].blocks.size();

    // One layer is built here; with more of a large region, each further one gets a thread and
    // scratch of its own (a layer of the whole map takes about a millisecond, more than a thread
    // costs to start). An exception in a thread is thrown again here.
    struct Task {
        int z;
        std::vector<Block> scanOrder;
        std::exception_ptr failure;
    };
    // The changed layers cover the same region, so one layer's size stands for all. Three changed
    // layers of 64 x 64 cubes reach the limit and give two tasks, with the first layer built here;
    // below the limit there are no tasks.
    const size_t cubes = m_layers[size_t(changed.front())].blocks.size();
    std::vector<Task> tasks(cubes >= ParallelBuildCubes ? changed.size() - 1 : 0);
    std::exception_ptr failure;
    {
        // Declared inside its own block so that the threads are destroyed before the failures are
        // read below, and after tasks so that the tasks outlive them.
        std::vector<TaskThread> threads;
        threads.reserve(tasks.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            // The reference stays valid because tasks never grows after its creation. Each thread
            // writes only to its own task and layer; the style, the region and m_generation are
            // just read.
            Task& task = tasks[i];
            task.z = changed[i + 1];
            threads.emplace_back([this, &style, &region, &task] {
                try {
                    BuildLayer(style, region, task.z, task.scanOrder);
                } catch (...) {
                    task.failure = std::current_exception();
                }
            });
        }
        // The exception is held back until the block has ended, so that one thrown here and one
        // from a thread are reported in the same way.
        try {
            BuildLayer(style, region, changed.front(), m_scanOrder);
            // A small region's layers are all built here (no thread is running then).
            for (size_t i = tasks.size() + 1; i < changed.size(); ++i)
                BuildLayer(style, region, changed[i], m_scanOrder);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Only one exception can be passed on: the one from this thread if there is one, otherwise
    // that of the earliest task. Layers that failed keep builtFor at 0.
    for (const Task& task : tasks)
        if (task.failure && !failure)
            failure = task.failure;
    if (failure)
        std::rethrow_exception(failure);
}

// Compares the region's blocks on layer z with the copy kept from the last build. If they differ
// or the layer is outdated, it takes a new copy and returns true, and the caller must then run
// BuildLayer.
bool MapRenderer::TakeChangedBlocks(const MapGrid& grid, const MapRegion& region, int z) {
    Layer& layer = m_layers[size_t(z)];
    const int firstColumn = region.FirstColumn(), columns = region.EndColumn() - firstColumn;
    const int firstRow = region.FirstRow(), rows = region.EndRow() - firstRow;
    const size_t rowBytes = size_t(columns) * sizeof(Block);
    // Rows run towards smaller y as r grows. Comparing and copying a whole row from this address
    // relies on the grid keeping blocks of neighbouring x next to each other.
    auto mapRow = [&](int r) {
        return &grid.At(region.x0 + firstColumn, region.y0 - (firstRow + r), z);
    };
    // The size must match before any row is compared, as the comparison indexes layer.blocks by
    // the current columns and rows.
    bool same =
        layer.builtFor == m_generation && layer.blocks.size() == size_t(columns) * size_t(rows);
    // Stops at the first row that differs, so only an unchanged layer is compared in full.
    for (int r = 0; same && r < rows; ++r)
        same = std::memcmp(mapRow(r), &layer.blocks[size_t(r) * size_t(columns)], rowBytes) == 0;
    if (same)
        return false;
    // Marked unbuilt until its faces are made, so that a failed build is retried next frame.
    layer.builtFor = 0;
    layer.blocks.resize(size_t(columns) * size_t(rows));
    for (int r = 0; r < rows; ++r)
        std::memcpy(static_cast<void*>(&layer.blocks[size_t(r) * size_t(columns)]), mapRow(r),
                    rowBytes);
    return true;
}

// May run on several threads at once, so it touches only layer z and the scanOrder passed in,
// which no two running builds may share.
void MapRenderer::BuildLayer(const CZantStyle& style, const MapRegion& region, int z,
                             std::vector<Block>& scanOrder) {
    Layer& layer = m_layers[size_t(z)];
    const int columns = region.EndColumn() - region.FirstColumn();
    const int rows = region.EndRow() - region.FirstRow();
    // The faces are built from the cubes in scan order, column by column.
    scanOrder.resize(layer.blocks.size());
    // Turns the row-by-row copy into column-by-column order. With 3 columns and 2 rows, the cube
    // at column 1, row 0 moves from index 1 to 1 * 2 + 0 = 2, and the one at column 0, row 1 from
    // index 3 to 1.
    for (int r = 0; r < rows; ++r) {
        const Block* from = &layer.blocks[size_t(r) * size_t(columns)];
        for (int c = 0; c < columns; ++c)
            scanOrder[size_t(c) * size_t(rows) + size_t(r)] = from[c];
    }
    layer.lids.Build(LayerFaces::Pass::Lids, scanOrder, style, region, z);
    layer.sides.Build(LayerFaces::Pass::Sides, scanOrder, style, region, z);
    // Set only after both builds succeed; if either throws, the layer stays marked as unbuilt.
    layer.builtFor = m_generation;
}

// Lid batches are alpha-tested when the block that started them is flat; a flat block's sides
// are drawn alpha-tested and without culling.
void MapRenderer::DrawFaces(const LayerFaces& faces, const LayerFaces::View& view,
                            const CZantStyle& style) {
    // Lids and sides are told apart by address, so faces must belong to one of this renderer's own
    // layers.
    const bool sides = &faces == &m_layers[size_t(faces.Layer())].sides;
    const auto kind = sides ? TileTextureCache::Kind::Side : TileTextureCache::Kind::Lid;
    const std::vector<LayerFaces::Batch>& batches = faces.Batches();
    for (size_t b = 0; b < batches.size(); ++b) {
        const LayerFaces::Batch& batch = batches[b];
        // Refills both m_runs and m_picked, so a batch's runs have to be drawn before the next one
        // is picked.
        faces.Pick(b, view, m_runs, m_picked);
        if (m_runs.empty())
            continue;
        const CDibImage32* image =
            sides ? SideImage(style, batch.tile) : LidImage(style, batch.tile);
        if (!image)
            continue;
        m_textures.Bind(kind, batch.tile, *image);
        if (batch.alphaTest)
            glEnable(GL_ALPHA_TEST);
        for (const LayerFaces::Run& run : m_runs) {
            // A run's first vertex counts from the start of either the scratch or the layer's own
            // vertices, so the array has to be chosen run by run.
            UseVertices(run.copied ? m_picked.data() : faces.Vertices().data());
            SetHighlight(run.selected);
            if (sides)
                SetFlat(run.flat);
            glDrawArrays(GL_QUADS, run.first, run.count);
            m_lastFrame.faces += size_t(run.count) / 4;
        }
        if (batch.alphaTest)
            glDisable(GL_ALPHA_TEST);
        // Leaves culling on and alpha testing off for the lids of the next layer, which don't call
        // SetFlat.
        if (sides)
            SetFlat(false);
    }
}

void MapRenderer::DrawObjects(const CityMap& map, const CZantStyle& style, const MapRegion& region,
                              const ClipVolume& clip) {
    // The flag is cleared only after Refresh returns, so a refresh that throws sees it again next
    // time. It is separate from m_styleReloaded because objects may be hidden while the cubes are
    // rebuilt.
    m_objects.Refresh(map.objects, style, region, m_objectStyleReloaded);
    m_objectStyleReloaded = false;
    if (m_beep)
        for (int i = 0; i < m_objects.MissingCars(); ++i)
            m_beep();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Fills m_groups with stretches of m_spriteVertices that share one image; entries 2 and 3 of
    // the viewport are its width and height.
    m_objects.Arrange(clip, viewport[2], viewport[3], m_groups, m_spriteVertices);
    if (m_groups.empty())
        return;
    glEnable(GL_ALPHA_TEST);
    UseVertices(m_spriteVertices.data());
    for (const ObjectSprites::Group& group : m_groups) {
        m_textures.Bind(group.kind, group.type, *group.image);
        glDrawArrays(GL_QUADS, group.first, group.count);
        m_lastFrame.sprites += size_t(group.count) / 4;
    }
    glDisable(GL_ALPHA_TEST);
}

// Skipping by address holds even when the vector was refilled in place, because glDrawArrays reads
// the vertices at the time of the call. A vector that moved has a new address and sets the
// pointers again.
void MapRenderer::UseVertices(const FaceVertex* vertices) {
    if (vertices == m_arrays)
        return;
    glTexCoordPointer(2, GL_FLOAT, sizeof(FaceVertex), &vertices->s);
    glVertexPointer(3, GL_FLOAT, sizeof(FaceVertex), &vertices->x);
    m_arrays = vertices;
}

// Colour changes have to go through here while faces are drawn, or m_highlight would no longer
// match OpenGL and a needed change would be skipped.
void MapRenderer::SetHighlight(bool on) {
    if (on == m_highlight)
        return;
    if (on)
        glColor3ub(255, 64, 64);
    else
        SetNormalColour();
    m_highlight = on;
}

// Switches alpha testing and culling together: a flat block's sides need holes in their texture
// and both faces visible, and solid sides need neither.
void MapRenderer::SetFlat(bool on) {
    if (on == m_flat)
        return;
    if (on) {
        glEnable(GL_ALPHA_TEST);
        glDisable(GL_CULL_FACE);
    } else {
        glDisable(GL_ALPHA_TEST);
        glEnable(GL_CULL_FACE);
    }
    m_flat = on;
}

} // namespace t7
