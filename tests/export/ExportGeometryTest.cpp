// SPDX-License-Identifier: GPL-3.0-or-later
// Where the exported triangles lie, which way they face and which of them a box keeps.
#include "fixtures/ModelFile.h"

#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "export/MapExport.h"
#include "fixtures/RenderFixtures.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace t7 {
namespace {

using Point = std::array<float, 3>;

// Exports small maps to model files, reads them back and judges the triangles by position, winding
// and material flags. The tests place blocks and objects in the fixture's map, call Export and
// pass the model to Triangles, which flattens its parts into corner triples. Normal, Centre and
// Axis then tell which face of which cube a triangle belongs to. World x runs along columns, z
// along rows and y upwards, with the lid of layer z at height 6 - z.
struct Triangle {
    std::array<Point, 3> corners;
    const ModelFile::Part* part;

    // Counter-clockwise seen from where it points.
    Point Normal() const {
        // The cross product of two edges, not scaled to unit length: its length is twice the area,
        // so a triangle without area gives a zero vector, which the slope test relies on.
        const Point& a = corners[0];
        const Point& b = corners[1];
        const Point& c = corners[2];
        const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
        const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
        return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    }
    // The mean of the corners. It lies inside the triangle, so cutting off the fraction of its x
    // or z names the cube's column or row.
    Point Centre() const {
        Point m{};
        for (const Point& p : corners)
            for (size_t k = 0; k < 3; ++k)
                m[k] += p[k] / 3;
        return m;
    }
};

// The result points into model.parts, so the model must outlive it and keep its parts in place.
// Writing the bound as i + 2 < size keeps the unsigned arithmetic from wrapping on an empty part.
std::vector<Triangle> Triangles(const ModelFile& model) {
    std::vector<Triangle> triangles;
    for (const ModelFile::Part& part : model.parts)
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3)
            triangles.push_back(
                {{part.positions[part.indices[i]], part.positions[part.indices[i + 1]],
                  part.positions[part.indices[i + 2]]},
                 &part});
    return triangles;
}

// The axis a normal runs along, as "+x", "-z" and so on; "tilted" for any other.
std::string Axis(const Point& n) {
    // A vector along an axis has one component as long as the whole vector. The tolerance scales
    // with the length, so the triangle's size does not matter. A zero vector comes out as
    // "tilted", since 0 < 0 is false for all three axes.
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (size_t k = 0; k < 3; ++k)
        if (std::abs(std::abs(n[k]) - length) < 1e-6f * length)
            return std::string(n[k] > 0 ? "+" : "-") + "xyz"[k];
    return "tilted";
}

class ExportGeometry : public ::testing::Test {
protected:
    // The one object image is 8 x 8 pixels; the sprite widths in the box test depend on that size.
    void SetUp() override {
        RenderFixtures::SolidStyle(style, 8, 8);
        RenderFixtures::AddObject(style, RenderFixtures::Solid(8, 8, RenderFixtures::Opaque(1)));
    }

    // Exports map to a file of extension and reads it back; false when the export fails.
    bool Export(const std::string& extension, const MapExport::Options& options, ModelFile& model,
                std::string* reason = nullptr) {
        // The name depends on the extension alone, so repeated exports within a test go to the
        // same path.
        const std::string path = folder.File("model." + extension);
        MapExport exporter;
        NullProgress progress;
        std::string why;
        if (exporter.Export(map, style, options, path, progress, &why) !=
            MapExport::Outcome::Written) {
            if (reason)
                *reason = why;
            return false;
        }
        // A written file that cannot be read back fails the test here, yet the result stays true:
        // false is kept for an export that did not reach Written, and then model is left
        // untouched.
        EXPECT_TRUE(ModelFile::Read(path, model, why)) << why;
        return true;
    }

    // A lid and four sides with tiles. There is no face for the underside, so a full cube makes
    // five faces or ten triangles, not twelve.
    static Block Solid() {
        Block b;
        b.lid = 1;
        b.top = b.bottom = b.left = b.right = 2;
        return b;
    }

    // GoogleTest builds a new fixture for each test, so blocks put in map last through the cases
    // of one test but do not reach the next.
    TempFolder folder;
    CZantStyle style;
    CityMap map;
};

TEST_F(ExportGeometry, ACubeFillsItsUnitBoxAndItsFacesPointOutwards) {
    struct Case {
        int x, y, z;
    };
    // The map's corners: +X along columns, +Y up (layer 0 the top), +Z along rows.
    const Case cases[] = {{0, 0, 0}, {255, 255, 5}, {17, 200, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z));
        // Takes away the previous case's cube, whose ten triangles would otherwise be counted too.
        map.grid.Fill(Block{});
        map.grid.At(c.x, c.y, c.z) = Solid();
        ModelFile model;
        ASSERT_TRUE(Export("glb", {}, model));
        const std::vector<Triangle> triangles = Triangles(model);
        ASSERT_EQ(triangles.size(), 10u) << "two triangles for each of five faces";
        // Cube (17, 200, 3) spans x 17 to 18, y 2 to 3 and z 200 to 201, so its centre is (17.5,
        // 2.5, 200.5).
        const Point centre = {float(c.x) + 0.5f, 5.5f - float(c.z), float(c.y) + 0.5f};
        std::map<std::string, int> facing;
        for (const Triangle& t : triangles) {
            for (const Point& p : t.corners) {
                EXPECT_TRUE(p[0] == float(c.x) || p[0] == float(c.x + 1)) << p[0];
                EXPECT_TRUE(p[1] == float(5 - c.z) || p[1] == float(6 - c.z)) << p[1];
                EXPECT_TRUE(p[2] == float(c.y) || p[2] == float(c.y + 1)) << p[2];
            }
            const Point n = t.Normal(), m = t.Centre();
            // The dot product of the normal with the way from the cube's centre to the triangle's.
            // It is positive when the face points outwards and negative when its corners run the
            // other way round.
            EXPECT_GT(n[0] * (m[0] - centre[0]) + n[1] * (m[1] - centre[1]) +
                          n[2] * (m[2] - centre[2]),
                      0)
                << "wound counter-clockwise seen from outside";
            ++facing[Axis(n)];
        }
        // Lid up, the left (west) side towards smaller x, the top (north) towards smaller y.
        EXPECT_EQ(facing, (std::map<std::string, int>{
                              {"+x", 2}, {"-x", 2}, {"+y", 2}, {"+z", 2}, {"-z", 2}}));
    }
}

TEST_F(ExportGeometry, SlopesTiltTheLidAndFacesWithoutAreaAreLeftOut) {
    struct Case {
        const char* name;
        int slope;
        size_t triangles;
        float north, south; // heights of the lid's north and south edges
    };
    // Layer 2 spans heights 3 to 4. The third cube of an eight-cube slope rises from 2/8 to 3/8 of
    // a cube, hence 3.25 at the south edge and 3.375 at the north. The counts add up lid, north
    // side, east and west; a full block has ten.
    const Case cases[] = {
        // Rises north over one cube: the south side has no height, east and west are triangles.
        {"one-cube slope", 41, 2 + 2 + 1 + 1, 4.0f, 3.0f},
        // The lower cube of a two-cube slope: the same, the north side half as high.
        {"two-cube slope, lower", 1, 6, 3.5f, 3.0f},
        // Every side keeps some height.
        {"eight-cube slope, third", 11, 10, 3.375f, 3.25f},
        {"slope number past the table", 50, 10, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block b = Solid();
        b.SetSlope(c.slope);
        // The same cube is overwritten in each case, so the map needs no clearing here.
        map.grid.At(10, 20, 2) = b;
        ModelFile model;
        ASSERT_TRUE(Export("glb", {}, model));
        const std::vector<Triangle> triangles = Triangles(model);
        EXPECT_EQ(triangles.size(), c.triangles);
        // Sets of heights: a single value in each at the end shows that all corners along that
        // edge are level.
        std::set<float> north, south;
        for (const Triangle& t : triangles) {
            const Point n = t.Normal();
            EXPECT_GT(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 0) << "no triangle without area";
            if (n[1] <= 0)
                continue; // a side
            // Row 20 reaches from z = 20 in the north to z = 21 in the south. These small whole
            // numbers are exact in a float, so they can be compared with ==.
            for (const Point& p : t.corners)
                (p[2] == 20.0f ? north : south).insert(p[1]);
        }
        EXPECT_EQ(north, std::set<float>{c.north});
        EXPECT_EQ(south, std::set<float>{c.south});
    }
}

TEST_F(ExportGeometry, FlatBlocksShowTheirTopAndLeftSidesFromBothSides) {
    Block flat = Solid();
    flat.SetFlat(true);
    map.grid.At(5, 5, 1) = flat;
    for (const char* extension : {"glb", "gltf", "obj"}) {
        SCOPED_TRACE(extension);
        ModelFile model;
        ASSERT_TRUE(Export(extension, {}, model));
        std::map<std::string, int> sides; // by normal
        int lids = 0;
        for (const Triangle& t : Triangles(model)) {
            EXPECT_TRUE(t.part->masked) << "a flat block's texels can be see-through";
            const std::string axis = Axis(t.Normal());
            if (axis == "+y") {
                ++lids;
                EXPECT_FALSE(t.part->doubleSided) << "the lid is seen from above only";
                continue;
            }
            ++sides[axis];
            // glTF marks the material; OBJ, which cannot, winds the face both ways.
            EXPECT_EQ(t.part->doubleSided, std::string(extension) != "obj");
        }
        EXPECT_EQ(lids, 2);
        const bool obj = std::string(extension) == "obj";
        // A side is two triangles. The solid block's right and bottom tiles are still set on the
        // flat one, yet they must add nothing; in OBJ, "+x" and "+z" stand for the backs of the
        // west and north sides.
        std::map<std::string, int> expected = {{"-x", 2}, {"-z", 2}};
        if (obj)
            expected = {{"-x", 2}, {"+x", 2}, {"-z", 2}, {"+z", 2}};
        EXPECT_EQ(sides, expected) << "only the west and north sides";
    }
}

TEST_F(ExportGeometry, NothingToExportIsAFailure) {
    // No tiles; a tile past the style's; a box outside the map.
    Block b;
    b.left = 200;
    map.grid.At(3, 3, 3) = b;
    ModelFile model;
    std::string reason;
    EXPECT_FALSE(Export("glb", {}, model, &reason));
    EXPECT_EQ(reason, "no face of the map is drawn");
    // Now the map does hold a drawable cube, so the box alone is what leaves nothing to export,
    // and the reason differs.
    map.grid.At(3, 3, 3) = Solid();
    EXPECT_FALSE(Export("glb", {CubeBox{300, 0, 0, 400, 10, 5}, true}, model, &reason));
    EXPECT_EQ(reason, "no face is drawn in the box");
    // A failed export must not leave a file behind, not even a partial one.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(ExportGeometry, ABoxKeepsItsCubesAndObjectsBothEndsIncluded) {
    // Cubes on the diagonal have the same number for column, row and layer, so a single number
    // names a cube in the sets below.
    for (int i = 1; i <= 4; ++i) {
        Block b;
        b.lid = 1;
        map.grid.At(i, i, i) = b;
        MapObject object;
        // On the middle of cube (i, i)'s lid in layer i.
        object.x = object.y = uint16_t(64 * i + 32);
        // A cube is 64 units a side. For i = 2, x and y are 160, the middle of 128 to 192, and z
        // is 144, inside layer 2.
        object.z = uint16_t(64 * i + 16);
        map.objects.push_back(object);
    }
    struct Case {
        const char* name;
        MapExport::Options options;
        std::set<int> lids;    // the layers whose lid is exported
        std::set<int> sprites; // the cubes whose object is
    };
    const Case cases[] = {
        {"whole map", {std::nullopt, false}, {1, 2, 3, 4}, {}},
        {"whole map with objects", {std::nullopt, true}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"box 2..3", {CubeBox{2, 2, 2, 3, 3, 3}, true}, {2, 3}, {2, 3}},
        {"one cube", {CubeBox::Cube(4, 4, 4), true}, {4}, {4}},
        {"box reaching off the map", {CubeBox{-5, -5, -5, 1, 1, 1}, true}, {1}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFile model;
        ASSERT_TRUE(Export("glb", c.options, model));
        std::set<int> lids, sprites;
        for (const Triangle& t : Triangles(model)) {
            const Point m = t.Centre();
            // Tells lids from sprites by the extent of one edge in x plus z. A lid's edge gives 1,
            // or 2 along the diagonal, while a sprite's gives 0.125 or 0.25, so 0.5 parts them.
            const float width = std::abs(t.corners[0][0] - t.corners[1][0]) +
                                std::abs(t.corners[0][2] - t.corners[1][2]);
            if (width > 0.5f) {
                // A lid at height 4 belongs to layer 6 - 4 = 2.
                lids.insert(6 - int(m[1]));
            } else {
                // An 8 x 8 sprite, an eighth of a cube wide, on the lid it stands on.
                sprites.insert(int(m[0]));
                EXPECT_NEAR(m[0], m[2], 1e-6);
                EXPECT_FLOAT_EQ(m[1], float(6 - int(m[0])));
                for (const Point& p : t.corners) {
                    // 8 of a cube's 64 texels are 0.125 wide, so each corner lies 0.0625 from the
                    // cube's middle.
                    EXPECT_NEAR(std::abs(p[0] - (int(m[0]) + 0.5f)), 0.0625f, 1e-6);
                    EXPECT_NEAR(std::abs(p[2] - (int(m[0]) + 0.5f)), 0.0625f, 1e-6);
                }
            }
        }
        EXPECT_EQ(lids, c.lids);
        EXPECT_EQ(sprites, c.sprites);
    }
}

TEST_F(ExportGeometry, GltfMaterialsAndSamplerReproduceTheView) {
    Block flat = Solid();
    flat.SetFlat(true);
    map.grid.At(5, 5, 1) = flat;
    // The solid block beside the flat one brings in the unmasked material, so all three kinds of
    // part occur in one file.
    map.grid.At(6, 5, 1) = Solid();
    for (const char* extension : {"glb", "gltf"}) {
        SCOPED_TRACE(extension);
        ModelFile model;
        ASSERT_TRUE(Export(extension, {}, model));
        EXPECT_EQ(model.magFilter, 9728) << "NEAREST";
        EXPECT_EQ(model.minFilter, 9728) << "NEAREST";
        EXPECT_EQ(model.extensionsUsed, std::vector<std::string>{"KHR_materials_unlit"});
        std::vector<std::tuple<bool, bool>> parts;
        for (const ModelFile::Part& part : model.parts)
            parts.emplace_back(part.masked, part.doubleSided);
        // The order of the parts is compared as well: solid faces, then the flat block's lid, then
        // its two sides.
        EXPECT_EQ(parts, (std::vector<std::tuple<bool, bool>>{
                             {false, false}, {true, false}, {true, true}}));
    }
}

} // namespace
} // namespace t7
