// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include "core/format/MapFileFormat.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/MapFileBuilder.h"
#include "fixtures/StyleFileBytes.h"
#include "fixtures/StyleFixtures.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

namespace t7 {
namespace {

namespace fs = std::filesystem;

// Puts the first four bytes together with the lowest byte first, so 01 02 00 00 gives 0x0201, or
// 513. Input shorter than four bytes gives 0 instead of a read past its end.
uint32_t VersionWord(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4)
        return 0;
    // Each byte is widened to uint32_t before its shift. A plain uint8_t would be promoted to int,
    // and a top byte of 0x80 or more shifted by 24 would then reach the sign bit.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}

// Appends one 14-byte object record as it lies in a map file: three 16-bit words, low byte first,
// then type and remap, then six zero bytes. With x = 10 the record starts 0A 00 64 00 C8 00. For a
// car, the type given here is the model number kept on disk, not an index into the style's cars.
void PutObject(std::vector<uint8_t>& out, uint16_t x, uint8_t type, uint8_t remap) {
    const uint16_t fields[3] = {x, 100, 200};
    for (uint16_t v : fields) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
    out.push_back(type);
    out.push_back(remap);
    out.insert(out.end(), 6, 0); // rotation, pitch, roll
}

// A folder holding the fixture style as STYLE007.gry and a small map of style 7 whose grid,
// objects and pass-through sections have counts known in advance.
class T7MapToolTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a test may change the map or the style
    // without affecting the next one. A failed assertion here keeps the test body from running.
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(StyleFixtures::Write(tool.Path("STYLE007.gry"), &reason)) << reason;
        // The style is also loaded into memory because both write helpers need its car model
        // numbers to save the map.
        ASSERT_TRUE(StyleFixtures::Load(style).empty());

        // The style number ties the map to STYLE007.gry: given no --style option, the tool looks
        // for the style in the map's own folder under the name made from this number.
        map.styleNumber = 7;
        Block a;
        a.SetBlockType(2);
        a.lid = 1;
        a.left = 2;
        Block b;
        b.SetBlockType(5);
        b.top = 3;
        b.SetSlope(9);
        // Distinct blocks: the empty one, a and b. Distinct columns: the wholly empty column,
        // the column of a under five empty layers (used twice) and b above an empty layer 5.
        map.grid.At(0, 0, 5) = a;
        map.grid.At(1, 0, 5) = a;
        map.grid.At(2, 0, 4) = b;
        // Derives position and rotation from type and remap, so that the five objects below all
        // differ. Type 1 with remap 200 gives x = 96 and rotation 20000, which still fits in 16
        // bits.
        auto object = [](uint8_t type, uint8_t remap) {
            MapObject o;
            o.x = uint16_t(64 * type + 32);
            o.y = 64 * 3;
            o.z = 64 * 4;
            o.type = type;
            o.remap = remap;
            o.rotation = uint16_t(100 * remap);
            return o;
        };
        // remap 127 is the largest that is not a car; 128 and 200 mark cars (indexes 0 and 1).
        map.objects = {object(1, 0), object(2, 5), object(0, 127), object(0, 128), object(1, 200)};
        // These five bytes are what info must report as pass-through-bytes.
        map.passThroughData = {1, 2, 3, 4, 5};
        map.passThroughBlock[0] = 9;
        map.passThroughBlock[107] = 8;
        PassThroughRecord record{};
        record[0] = 1;
        record[34] = 2;
        // The same record is stored twice on purpose: info must count 2, so equal records may not
        // be merged the way equal blocks and columns are.
        map.passThroughRecords = {record, record};
    }

    // Saves the fixture's map in the compressed format, turning the car indexes held in memory
    // into the style's model numbers. The assertion leaves only this helper, so after a failed
    // save the calling test is marked as failed but still runs on.
    void WriteCompressed(const std::string& path) {
        NullProgress progress;
        std::string reason;
        ASSERT_EQ(map.WriteCompressed(path, style.CarModelNumbers(), progress, &reason),
                  CityMap::SaveOutcome::Saved)
            << reason;
    }
    // The quick-format counterpart of WriteCompressed. It takes the same model numbers, so both
    // files describe the same cars and can be converted into each other.
    void WriteQuick(const std::string& path) {
        std::string reason;
        ASSERT_TRUE(map.WriteQuick(path, style.CarModelNumbers(), &reason)) << reason;
    }
    // Loads a map without binding its cars, so their types remain the model numbers found on disk.
    // It uses EXPECT because a fatal assertion can't be used in a function that returns a value;
    // after a failure the caller gets whatever the map holds by then.
    static CityMap Read(const std::string& path) {
        CityMap read;
        std::string reason;
        EXPECT_TRUE(read.ReadMapFile(path, &reason)) << path << ": " << reason;
        return read;
    }

    ToolRun tool;
    // Holds the undamaged fixture style. Tests that alter or move the style file on disk leave
    // this copy as it was, so the write helpers still work.
    CZantStyle style;
    // The map that both write helpers save. To save another map, a test has to put it here first.
    CityMap map;
};

// Compares the whole output text for each file, so a missing, extra or reordered line fails as
// well as a wrong number.
TEST_F(T7MapToolTest, InfoReportsEveryKeyOfAMap) {
    WriteCompressed(tool.Path("known.cmp"));
    WriteQuick(tool.Path("known.t7"));
    WriteQuick(tool.Path("quick-named.cmp")); // the content decides, not the name
    MapFileBuilder old;                       // any version word but the quick one is compressed
    old.version = 1;
    old.styleNumber = 9;
    // One column record and one block are enough for the entire map, which is why both distinct
    // counts are expected to be 1 for this file.
    old.AddColumnRecord({0, 0, 0, 0, 0, 0, 0});
    old.AddBlock(Block{});
    ToolRun::WriteFile(tool.Path("old-version.cmp"), old.Build());

    // The lines that both formats of the fixture's map must share. The objects count includes the
    // cars: five objects, two of which have a remap of 128 or more.
    const std::string known = "style: 7\n"
                              "objects: 5\n"
                              "cars: 2\n"
                              "pass-through-bytes: 5\n"
                              "pass-through-records: 2\n"
                              "distinct-blocks: 3\n"
                              "distinct-columns: 3\n";
    const struct {
        const char* file;
        std::string expected;
    } cases[] = {
        {"known.cmp", "format: compressed\n" + known},
        {"known.t7", "format: quick\n" + known},
        {"quick-named.cmp", "format: quick\n" + known},
        {"old-version.cmp", "format: compressed\nstyle: 9\nobjects: 0\ncars: 0\n"
                            "pass-through-bytes: 0\npass-through-records: 0\n"
                            "distinct-blocks: 1\ndistinct-columns: 1\n"},
    };
    // The files are named relative to the tool's folder, as a user working in that folder would
    // type them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(tool.Run({"info", c.file}), 0) << tool.Err();
        EXPECT_EQ(tool.Out(), c.expected);
        EXPECT_EQ(tool.Err(), "");
    }
}

// Takes the text form as the reference: each of its lines must appear in the JSON under the same
// key, and the final count of keys rules out extras.
TEST_F(T7MapToolTest, InfoJsonHoldsTheTextFormsFacts) {
    WriteCompressed(tool.Path("known.cmp"));
    WriteQuick(tool.Path("known.t7"));
    for (const char* file : {"known.cmp", "known.t7"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(tool.Run({"info", file}), 0) << tool.Err();
        // Copied, because the JSON run that follows replaces the captured output.
        const std::string text = tool.Out();
        ASSERT_EQ(tool.Run({"info", "--json", file}), 0) << tool.Err();
        EXPECT_EQ(tool.Err(), "");
        const std::string out = tool.Out();
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line";
        const nlohmann::json facts = nlohmann::json::parse(out);
        ASSERT_TRUE(facts.is_object());
        size_t keys = 0;
        std::istringstream lines(text);
        // The key count goes up in the loop header, once for each line that passed its checks. It
        // should end at 8: the format and seven numbers.
        for (std::string line; std::getline(lines, line); ++keys) {
            // Splits at the first colon and space. For "cars: 2" the colon is at 4, so the key is
            // the four characters before it and the value starts at 6.
            const size_t colon = line.find(": ");
            const std::string key = line.substr(0, colon), value = line.substr(colon + 2);
            ASSERT_TRUE(facts.contains(key)) << key;
            // Only the format is a JSON string. The others are compared as integers, so a number
            // written in quotes would fail.
            if (key == "format")
                EXPECT_EQ(facts[key], value);
            else
                EXPECT_EQ(facts[key], std::stoll(value)) << key;
        }
        EXPECT_EQ(facts.size(), keys) << "no other key";
        EXPECT_EQ(facts["format"], std::string(file) == "known.t7" ? "quick" : "compressed");
    }
}

// A file that doesn't exist and one that is cut short must fail alike: status 1, nothing on
// standard output and a single error line that names the file.
TEST_F(T7MapToolTest, InfoOfAnUnreadableMapFailsWithTheReason) {
    WriteCompressed(tool.Path("whole.cmp"));
    std::vector<uint8_t> bytes = ToolRun::ReadFile(tool.Path("whole.cmp"));
    bytes.resize(1000); // inside the column offset table
    ToolRun::WriteFile(tool.Path("cut.cmp"), bytes);

    for (const char* file : {"missing.cmp", "cut.cmp"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(tool.Run({"info", file}), 1);
        EXPECT_EQ(tool.Out(), "");
        const auto lines = tool.ErrLines();
        ASSERT_EQ(lines.size(), 1u) << tool.Err();
        EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
    }
}

// Converts compressed to quick and back, and also each format to itself. Comparing bytes, not only
// loaded maps, shows that a conversion writes just what a direct save writes.
TEST_F(T7MapToolTest, ConvertRoundTripsBetweenTheFormatsByteForByte) {
    WriteCompressed(tool.Path("a.cmp"));
    WriteQuick(tool.Path("reference.t7"));

    EXPECT_EQ(tool.Run({"convert", "a.cmp", "b.t7"}), 0) << tool.Err();
    EXPECT_EQ(tool.Err(), "");
    EXPECT_EQ(tool.Run({"convert", "b.t7", "c.cmp"}), 0) << tool.Err();
    EXPECT_EQ(tool.Run({"convert", "b.t7", "d.t7"}), 0) << tool.Err();
    EXPECT_EQ(tool.Run({"convert", "c.cmp", "e.cmp"}), 0) << tool.Err();

    const auto original = ToolRun::ReadFile(tool.Path("a.cmp"));
    // Without this check, two empty results would compare as equal and the test would pass with
    // nothing converted.
    ASSERT_FALSE(original.empty());
    // The quick file is compared with one saved directly by the map class. A mistake that the way
    // back happened to undo would not show in the compressed files alone.
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("b.t7")), ToolRun::ReadFile(tool.Path("reference.t7")));
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("c.cmp")), original);
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("d.t7")), ToolRun::ReadFile(tool.Path("b.t7")));
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("e.cmp")), original);

    // Both sides are read without binding cars, so the car types are model numbers in each and the
    // maps can be compared directly.
    const CityMap read = Read(tool.Path("a.cmp"));
    for (const char* file : {"b.t7", "c.cmp", "d.t7"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(Read(tool.Path(file)) == read);
    }
}

TEST_F(T7MapToolTest, ConvertChoosesTheFormatByTheOutputName) {
    WriteCompressed(tool.Path("a.cmp"));
    // A folder whose own name ends in .t7 shows that only the last part of the path decides:
    // "maps.t7/o" has no extension and is saved compressed.
    fs::create_directory(tool.Path("maps.t7"));
    const struct {
        const char* out;
        uint32_t version;
    } cases[] = {
        {"o.t7", MapFileFormat::QuickVersion},
        {"O.T7", MapFileFormat::QuickVersion},
        {"o.T7", MapFileFormat::QuickVersion},
        {"o.cmp", MapFileFormat::CompressedVersion},
        {"o", MapFileFormat::CompressedVersion},
        {"o.t7.cmp", MapFileFormat::CompressedVersion},
        {"o.t77", MapFileFormat::CompressedVersion},
        {"maps.t7/o", MapFileFormat::CompressedVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(tool.Run({"convert", "a.cmp", c.out}), 0) << tool.Err();
        // Checked straight after each run, because "o.t7", "O.T7" and "o.T7" may be one and the
        // same file where names ignore case.
        EXPECT_EQ(VersionWord(ToolRun::ReadFile(tool.Path(c.out))), c.version);
    }
}

// Reads a hand-built file, so the numbers on disk are known without relying on the map class to
// write them. Converting binds model numbers to car indexes and turns them back on saving, so 7
// and 3 must come out unchanged.
TEST_F(T7MapToolTest, ConvertBindsCarsToTheStyleBeforeSaving) {
    // On disk: cars of models 7 and 3 (both in the style) and 99 (not in it), and an object of
    // type 99, which is never translated.
    MapFileBuilder file;
    file.version = MapFileFormat::QuickVersion;
    file.styleNumber = 7;
    // A remap of 0x80 or more makes the record a car. The last two records share type 99 and
    // differ only in that, so just one of them can be an unknown car model.
    PutObject(file.objects, 10, 7, 0x80);
    PutObject(file.objects, 20, 3, 0x81);
    PutObject(file.objects, 30, 99, 0x80);
    PutObject(file.objects, 40, 99, 0x00);
    ToolRun::WriteFile(tool.Path("in.t7"), file.Build());

    ASSERT_EQ(tool.Run({"convert", "in.t7", "out.cmp"}), 0) << tool.Err();
    const CityMap out = Read(tool.Path("out.cmp"));
    ASSERT_EQ(out.objects.size(), 4u);
    EXPECT_EQ(out.objects[0].type, 7);
    EXPECT_EQ(out.objects[1].type, 3);
    EXPECT_EQ(out.objects[2].type, 99); // a model the style lacks is kept as it was
    EXPECT_EQ(out.objects[3].type, 99);
    EXPECT_EQ(out.objects[1].remap, 0x81);
    // The warning counts one car, not two, which shows that the plain object of type 99 was left
    // out. The status is still 0, so a warning doesn't stop the save.
    EXPECT_EQ(tool.Err(), "t7map: convert: warning: 1 car uses a car model that this style does "
                          "not have; it is kept unchanged but not drawn.\n");
}

// Covers a new output, an output that already exists and a style named by the option. In each case
// the tool must fail before it touches the output.
TEST_F(T7MapToolTest, ConvertWithoutAReadableStyleFailsAndWritesNothing) {
    fs::create_directory(tool.Path("maps"));
    // The map goes into a subfolder while the style stays one level up. The tool looks beside the
    // map, so it finds no style there.
    WriteCompressed(tool.Path("maps/a.cmp"));
    const std::vector<uint8_t> old = {1, 2, 3};
    ToolRun::WriteFile(tool.Path("kept.t7"), old);

    EXPECT_EQ(tool.Run({"convert", "maps/a.cmp", "new.t7"}), 1);
    auto lines = tool.ErrLines();
    ASSERT_EQ(lines.size(), 1u) << tool.Err();
    EXPECT_NE(lines[0].find(StylePathFor("maps/a.cmp", 7)), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(tool.Path("new.t7")));

    // The output already exists this time. Its three bytes must survive, so the tool may not open
    // or empty it before the style has been read.
    EXPECT_EQ(tool.Run({"convert", "maps/a.cmp", "kept.t7"}), 1);
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("kept.t7")), old);

    EXPECT_EQ(tool.Run({"convert", "maps/a.cmp", "new.cmp", "--style", "nowhere.gry"}), 1);
    lines = tool.ErrLines();
    ASSERT_EQ(lines.size(), 1u) << tool.Err();
    EXPECT_NE(lines[0].find("nowhere.gry"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(tool.Path("new.cmp")));

    // Lists only the top folder, without going into subfolders, so "maps" counts as one entry and
    // its contents are not looked at.
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(tool.Path("")))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"STYLE007.gry", "kept.t7", "maps"}))
        << "nothing else, not even a temporary file, was written";
}

// Convert reads only the style's car records: faults elsewhere in the style go unreported, a
// fault in the car records is reported as a warning naming the style, and the save goes ahead.
TEST_F(T7MapToolTest, ConvertWarnsOnlyAboutTheCarRecordsItReads) {
    WriteCompressed(tool.Path("a.cmp"));
    const std::vector<uint8_t> good = StyleFixtures::Bytes();
    // One kind of damage to a good style file, with the exact error lines the conversion must then
    // print. An empty list means the damage has to go unnoticed.
    struct Case {
        const char* name;
        std::function<void(StyleFileBytes&)> damage;
        std::vector<std::string> warnings;
    };
    const std::string stylePath = StylePathFor("a.cmp", 7);
    const Case cases[] = {
        {"tiles promised beyond the file",
         [](StyleFileBytes& f) { f.Set(StyleFileBytes::S, 0xFFFFF000); },
         {}},
        {"a sprite record running past its section",
         [](StyleFileBytes& f) { f.bytes[f.PageAt() - 10 + 2] = 255; },
         {}},
        {"a car record running past its section",
         [](StyleFileBytes& f) { f.PutU16(f.CarsAt() + 172, 1000); },
         {"t7map: convert: " + stylePath + ": Internal Error:  Space left after reading cars!",
          // The cut car section has lost the map's models, which are kept and said so.
          "t7map: convert: warning: 2 cars use car models that this style does not have; they "
          "are kept unchanged but not drawn."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new copy of the good bytes, so damage from one case can't carry
        // over into the next.
        StyleFileBytes file(good);
        c.damage(file);
        ToolRun::WriteFile(tool.Path("STYLE007.gry"), file.bytes);
        // Status 0 is expected for every case, including the one whose car records are damaged.
        ASSERT_EQ(tool.Run({"convert", "a.cmp", "b.cmp"}), 0) << tool.Err();
        // Compares the complete list, so an additional line or a different order fails too.
        EXPECT_EQ(tool.ErrLines(), c.warnings);
        if (c.warnings.empty()) {
            EXPECT_EQ(ToolRun::ReadFile(tool.Path("b.cmp")), ToolRun::ReadFile(tool.Path("a.cmp")));
        }
    }
}

TEST_F(T7MapToolTest, ConvertTakesTheStyleFromTheOption) {
    fs::create_directory(tool.Path("maps"));
    fs::create_directory(tool.Path("styles"));
    WriteCompressed(tool.Path("maps/a.cmp"));
    // Moves the style to another folder and another name, so the search beside the map can't find
    // it and only the option can make the runs succeed.
    fs::rename(tool.Path("STYLE007.gry"), tool.Path("styles/other.gry"));

    // The option is tried in both spellings: here with its value as a separate word after the
    // files, and in the next run joined by an equals sign before them.
    EXPECT_EQ(tool.Run({"convert", "maps/a.cmp", "b.t7", "--style", "styles/other.gry"}), 0)
        << tool.Err();
    EXPECT_EQ(tool.Run({"convert", "--style=styles/other.gry", "b.t7", "c.cmp"}), 0) << tool.Err();
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("c.cmp")), ToolRun::ReadFile(tool.Path("maps/a.cmp")));
}

// The fixture's map has block a (lid 1, left 2) at (0, 0, 5) and (1, 0, 5), and block b (top 3)
// at (2, 0, 4). Each run replaces tiles and saves; the file must be the one the fixture's map,
// changed by hand, saves as.
TEST_F(T7MapToolTest, ReplaceTilesChangesOnlyTheChosenTilesAndSavesAsConvertDoes) {
    WriteCompressed(tool.Path("a.cmp"));
    // One expected edit: the cube's position, the face as a pointer to a member of Block, and the
    // tile it must hold afterwards. With &Block::left and 9, the test sets that cube's left to 9.
    struct Cube {
        int x, y, z;
        uint8_t Block::*byte;
        uint8_t tile;
    };
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* out;
        const char* printed;
        std::vector<Cube> changed;
    } cases[] = {
        {"every face of the map",
         {"--from", "2", "--to", "9"},
         "out.cmp",
         "2 faces changed in 2 cubes\n",
         {{0, 0, 5, &Block::left, 9}, {1, 0, 5, &Block::left, 9}}},
        {"lid tiles only",
         {"--from", "2", "--to", "9", "--faces", "lids"},
         "out.cmp",
         "0 faces changed in 0 cubes\n",
         {}},
        {"lids",
         {"--from=1", "--to=200", "--faces=lids"},
         "out.cmp",
         "2 faces changed in 2 cubes\n",
         {{0, 0, 5, &Block::lid, 200}, {1, 0, 5, &Block::lid, 200}}},
        {"sides",
         {"--faces", "sides", "--from", "3", "--to", "4"},
         "out.t7",
         "1 face changed in 1 cube\n",
         {{2, 0, 4, &Block::top, 4}}},
        {"a box",
         {"--from", "2", "--to", "9", "--box", "1,0,5,1,0,5"},
         "out.cmp",
         "1 face changed in 1 cube\n",
         {{1, 0, 5, &Block::left, 9}}},
        {"a box of the whole map",
         {"--from", "3", "--to", "5", "--box", "0,0,0,255,255,5"},
         "out.cmp",
         "1 face changed in 1 cube\n",
         {{2, 0, 4, &Block::top, 5}}},
        {"a tile by itself",
         {"--from", "1", "--to", "1"},
         "out.cmp",
         "0 faces changed in 0 cubes\n",
         {}},
    };
    // Each case reads the same a.cmp, which no run overwrites, so the edits of one case never
    // reach the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"replace-tiles", "a.cmp", c.out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(tool.Run(args), 0) << tool.Err();
        EXPECT_EQ(tool.Out(), c.printed);
        EXPECT_EQ(tool.Err(), "");

        // Starts from a full copy of the fixture's map. Any change the tool made beyond the listed
        // cubes would therefore make the files differ.
        CityMap expected = map;
        for (const Cube& cube : c.changed)
            expected.grid.At(cube.x, cube.y, cube.z).*cube.byte = cube.tile;
        // The write helpers save only the member map, so the edited copy is swapped in for the
        // save and the original is swapped back afterwards. Without the second swap, the next case
        // would start from a map that is already changed.
        std::swap(map, expected);
        // Skips the three letters of "out" to keep the extension, so "out.t7" gives
        // "reference.t7". Every output name in the table has to begin with exactly three such
        // letters.
        const std::string reference = std::string("reference") + (c.out + 3);
        if (reference.ends_with(".t7"))
            WriteQuick(tool.Path(reference));
        else
            WriteCompressed(tool.Path(reference));
        std::swap(map, expected);
        EXPECT_EQ(ToolRun::ReadFile(tool.Path(c.out)), ToolRun::ReadFile(tool.Path(reference)));
    }
}

// Tells two kinds of refusal apart: a wrong command line ends with status 2 and at least two error
// lines, a file that can't be read with status 1 and one line.
TEST_F(T7MapToolTest, ReplaceTilesRefusesBadOptionsAndWritesNothing) {
    WriteCompressed(tool.Path("a.cmp"));
    const std::vector<std::string> head = {"replace-tiles", "a.cmp", "b.cmp"};
    // Several cases lie just past a limit. The box 0,0,0,255,255,5 is accepted in the test before
    // this one, while column 256 and layer 6 are refused here; tiles 0 and 256 are refused as
    // well.
    const struct {
        const char* problem;
        std::vector<std::string> words; // after head, or the whole line for a leading "!"
    } cases[] = {
        {"no --from", {"--to", "5"}},
        {"no --to", {"--from", "5"}},
        {"neither", {}},
        {"tile 0", {"--from", "0", "--to", "5"}},
        {"tile 256", {"--from", "5", "--to", "256"}},
        {"not a number", {"--from", "x", "--to", "5"}},
        {"a number and more", {"--from", "5a", "--to", "5"}},
        {"--from twice", {"--from", "5", "--from", "6", "--to", "5"}},
        {"no such faces", {"--from", "5", "--to", "6", "--faces", "tops"}},
        {"five numbers", {"--from", "5", "--to", "6", "--box", "0,0,0,1,1"}},
        {"a start above its end", {"--from", "5", "--to", "6", "--box", "5,0,0,4,0,0"}},
        {"past the columns", {"--from", "5", "--to", "6", "--box", "0,0,0,256,0,0"}},
        {"past the layers", {"--from", "5", "--to", "6", "--box", "0,0,0,0,0,6"}},
        {"below zero", {"--from", "5", "--to", "6", "--box", "-1,0,0,0,0,0"}},
        {"--box twice",
         {"--from", "5", "--to", "6", "--box", "0,0,0,0,0,0", "--box", "0,0,0,0,0,0"}},
        {"an unknown option", {"--from", "5", "--to", "6", "--all"}},
        {"a value missing", {"--from", "5", "--to"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::vector<std::string> args = head;
        args.insert(args.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(tool.Run(args), 2);
        EXPECT_EQ(tool.Out(), "");
        ASSERT_GE(tool.ErrLines().size(), 2u);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the prefix.
        EXPECT_EQ(tool.ErrLines()[0].rfind("t7map: replace-tiles: ", 0), 0u) << tool.Err();
    }
    // These have valid options but wrong files: one name too few, one too many, a dash as the
    // output, and a map and a style that both want standard input.
    const std::vector<std::vector<std::string>> operands = {
        {"replace-tiles", "a.cmp", "--from", "1", "--to", "2"},
        {"replace-tiles", "a.cmp", "b.cmp", "c.cmp", "--from", "1", "--to", "2"},
        {"replace-tiles", "a.cmp", "-", "--from", "1", "--to", "2"},
        {"replace-tiles", "-", "b.cmp", "--from", "1", "--to", "2", "--style", "-"},
    };
    for (const auto& args : operands) {
        EXPECT_EQ(tool.Run(args), 2) << args[2];
        EXPECT_EQ(tool.Out(), "");
    }
    // Checked once after all the refused runs, since any one of them would have left the file
    // behind. The dash is checked as well, because it could have been taken for a plain file name.
    EXPECT_FALSE(fs::exists(tool.Path("b.cmp")));
    EXPECT_FALSE(fs::exists(tool.Path("-")));

    // Failures: one line, nothing written.
    for (const auto& args : {std::vector<std::string>{"replace-tiles", "missing.cmp", "b.cmp",
                                                      "--from", "1", "--to", "2"},
                             std::vector<std::string>{"replace-tiles", "a.cmp", "b.cmp", "--from",
                                                      "1", "--to", "2", "--style", "no.gry"}}) {
        EXPECT_EQ(tool.Run(args), 1) << args[1];
        EXPECT_EQ(tool.ErrLines().size(), 1u) << tool.Err();
        EXPECT_EQ(tool.Out(), "");
    }
    EXPECT_FALSE(fs::exists(tool.Path("b.cmp")));
}

// Every wrong command line must give status 2, an explanation on standard error and nothing on
// standard output.
TEST_F(T7MapToolTest, UsageErrorsExitWithTwo) {
    WriteCompressed(tool.Path("a.cmp"));
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"--frobnicate"},
        {"info"},
        {"info", "a.cmp", "b.cmp"},
        {"convert", "a.cmp"},
        {"convert", "a.cmp", "b.cmp", "c.cmp"},
        {"convert", "a.cmp", "b.cmp", "--style"},
        {"convert", "a.cmp", "b.cmp", "--style", "x.gry", "--style", "y.gry"},
        {"convert", "a.cmp", "b.cmp", "--quick"},
        {"check"},
        {"check", "a.cmp", "b.cmp"},
        {"check", "a.cmp", "--style"},
        {"check", "a.cmp", "--style", "x.gry", "--style", "y.gry"},
        {"check", "a.cmp", "--json=yes"},
        {"check", "-", "--style", "-"},
        {"sample"},
        {"sample", "one", "two"},
    };
    for (const auto& args : cases) {
        // Joins the arguments into one label for failure messages. It stays empty for the first
        // case, which runs the tool with no arguments.
        std::string words;
        for (const auto& a : args)
            words += a + " ";
        SCOPED_TRACE(words);
        EXPECT_EQ(tool.Run(args), 2);
        EXPECT_EQ(tool.Out(), "");
        EXPECT_NE(tool.Err(), "");
    }
    // These names appear as outputs in the lines above, so their absence shows that the arguments
    // are checked before anything is written.
    EXPECT_FALSE(fs::exists(tool.Path("b.cmp")));
    EXPECT_FALSE(fs::exists(tool.Path("one")));
}

TEST_F(T7MapToolTest, HelpAndVersion) {
    EXPECT_EQ(tool.Run({"--version"}), 0);
    // Takes the first line with its line break. If there were no break, npos + 1 would wrap to 0
    // and the empty text would fail the comparison.
    EXPECT_EQ(tool.Out().substr(0, tool.Out().find('\n') + 1), "t7map 0.95 (Beta)\n");
    EXPECT_NE(tool.Out().find("License GPL-3.0-or-later"), std::string::npos) << tool.Out();
    EXPECT_EQ(tool.Run({"--help"}), 0);
    for (const char* command :
         {"info MAP [--json]", "diff A B [--json]", "convert IN OUT", "render MAP PNG",
          "thumbnail MAP PNG", "check MAP", "export MAP OUT", "sample DIR", "replace-tiles IN OUT"})
        EXPECT_NE(tool.Out().find(command), std::string::npos) << command;
    EXPECT_EQ(tool.Err(), "");
}

// Runs one table of cases across the commands and then checks the rules tied to each exit status,
// so a new command can be covered by adding rows.
TEST_F(T7MapToolTest, EveryCommandFollowsTheSharedConventions) {
    WriteCompressed(tool.Path("a.cmp"));
    // Gives the map a name with a leading dash. It can be opened after "--", but on its own the
    // word is taken for an option.
    fs::copy_file(tool.Path("a.cmp"), tool.Path("-odd.cmp"));
    const std::string mapInfo = "format: compressed\nstyle: 7\n";
    const struct {
        const char* convention;
        std::vector<std::string> args;
        const char* input; // a file piped to standard input
        int status;
        std::string outStart;
    } cases[] = {
        {"--help shows the command's own usage",
         {"info", "--help"},
         "",
         0,
         "Usage: t7map info MAP [--json]\n"},
        {"-h does too", {"convert", "-h"}, "", 0, "Usage: t7map convert IN OUT"},
        {"help wins over other words",
         {"render", "x", "--bogus", "--help"},
         "",
         0,
         "Usage: t7map render MAP PNG"},
        {"help writes nothing", {"sample", "new", "--help"}, "", 0, "Usage: t7map sample DIR\n"},
        {"replace-tiles has its own help",
         {"replace-tiles", "--help"},
         "",
         0,
         "Usage: t7map replace-tiles IN OUT --from A --to B"},
        {"- as replace-tiles' IN",
         {"replace-tiles", "-", "replaced.t7", "--from", "9", "--to", "8"},
         "a.cmp",
         0,
         "0 faces changed in 0 cubes\n"},
        {"check's own usage", {"check", "-h"}, "", 0, "Usage: t7map check MAP"},
        {"-- ends the options", {"info", "--", "-odd.cmp"}, "", 0, mapInfo},
        {"after -- even --help is a file", {"info", "--", "--help"}, "", 1, ""},
        {"a word starting with - is an option", {"info", "-odd.cmp"}, "", 2, ""},
        {"- as an input reads standard input", {"info", "-"}, "a.cmp", 0, mapInfo},
        {"- as convert's IN too", {"convert", "-", "piped.t7"}, "a.cmp", 0, ""},
        {"- as check's MAP too", {"check", "-"}, "a.cmp", 0, "0 errors, 0 warnings\n"},
        {"- as the style too",
         {"convert", "a.cmp", "styled.t7", "--style", "-"},
         "STYLE007.gry",
         0,
         ""},
        {"not both from standard input", {"convert", "-", "b.t7", "--style", "-"}, "a.cmp", 2, ""},
        {"- as convert's OUT is a usage error", {"convert", "a.cmp", "-"}, "", 2, ""},
        {"- as sample's folder is a usage error", {"sample", "-"}, "", 2, ""},
        {"a failure is one line", {"convert", "missing.cmp", "b.t7"}, "", 1, ""},
        {"an unreadable standard input fails", {"info", "-"}, "STYLE007.gry", 1, ""},
        {"an unknown option is a usage error", {"render", "a.cmp", "b.png", "--bogus"}, "", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.convention);
        const std::string& command = c.args[0];
        EXPECT_EQ(tool.Run(c.args, c.input), c.status) << tool.Err();
        // Compares only the start of the output. An empty expected text matches anything, so for
        // those rows the output is checked only where the status is 2.
        EXPECT_EQ(tool.Out().substr(0, c.outStart.size()), c.outStart);
        const auto lines = tool.ErrLines();
        const std::string hint = "Try 't7map " + command + " --help' for more information.";
        // Status 0 must leave standard error empty, 1 allows a single line naming the command, and
        // anything else must begin with the problem, end with the hint and print no output.
        switch (c.status) {
        case 0:
            EXPECT_EQ(tool.Err(), "");
            break;
        case 1:
            ASSERT_EQ(lines.size(), 1u) << tool.Err();
            EXPECT_EQ(lines[0].rfind("t7map: " + command + ": ", 0), 0u) << lines[0];
            break;
        default:
            ASSERT_GE(lines.size(), 2u) << tool.Err();
            EXPECT_EQ(lines[0].rfind("t7map: " + command + ": ", 0), 0u) << lines[0];
            EXPECT_EQ(lines.back(), hint);
            EXPECT_EQ(tool.Out(), "");
        }
    }
    // What the runs above wrote, and what they did not.
    EXPECT_FALSE(fs::exists(tool.Path("new")));
    EXPECT_FALSE(fs::exists(tool.Path("b.t7")));
    EXPECT_FALSE(fs::exists(tool.Path("-")));
    // Three runs above should have saved the unchanged map in the quick format, so one direct save
    // serves as the reference for all of them.
    WriteQuick(tool.Path("reference.t7"));
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("piped.t7")),
              ToolRun::ReadFile(tool.Path("reference.t7")));
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("styled.t7")),
              ToolRun::ReadFile(tool.Path("reference.t7")));
    // No face in the fixture's map uses tile 9, so replacing it changes nothing and the result
    // must equal a plain save.
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("replaced.t7")),
              ToolRun::ReadFile(tool.Path("reference.t7")));
}

// The picture written to a file is the reference. Sending it to standard output must give the same
// bytes, whether the map comes from a file or from standard input.
TEST_F(T7MapToolTest, RenderWritesThePngToStandardOutputForADash) {
    WriteCompressed(tool.Path("a.cmp"));
    ASSERT_EQ(tool.Run({"render", "a.cmp", "file.png", "--size", "80x60"}), 0) << tool.Err();
    const std::vector<uint8_t> file = ToolRun::ReadFile(tool.Path("file.png"));
    ASSERT_FALSE(file.empty());
    for (const char* input : {"a.cmp", "-"}) {
        SCOPED_TRACE(input);
        // The map is piped in on both runs, but only the one with a dash as its input needs it.
        ASSERT_EQ(tool.Run({"render", input, "-", "--size", "80x60"}, "a.cmp"), 0) << tool.Err();
        EXPECT_EQ(tool.Err(), "");
        // The captured text is turned back into bytes by its length, so zero bytes inside the PNG
        // are kept. Comparing inside EXPECT_TRUE keeps a failure from printing both pictures.
        EXPECT_TRUE(std::vector<uint8_t>(tool.Out().begin(), tool.Out().end()) == file);
    }
    EXPECT_FALSE(fs::exists(tool.Path("-")));
}

// Varies only the TERM setting. The progress text must appear each time, while the escape
// character may appear for "xterm" alone and not for "dumb", an empty value or no value.
TEST_F(T7MapToolTest, ProgressUsesEscapeSequencesOnlyOnATerminalThatTakesThem) {
    WriteCompressed(tool.Path("a.cmp"));
    const struct {
        const char* term;
        bool escapes;
    } cases[] = {{"xterm", true}, {"dumb", false}, {nullptr, false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term ? c.term : "TERM unset");
        ASSERT_EQ(tool.RunOnTerminal({"convert", "a.cmp", "b.cmp"}, c.term), 0) << tool.Out();
        // On a terminal run the progress line is found in the captured output, so it is looked for
        // here and not in Err().
        const std::string& shown = tool.Out();
        EXPECT_NE(shown.find("Writing to disk! 100%"), std::string::npos) << shown;
        EXPECT_EQ(shown.find('\x1b') != std::string::npos, c.escapes) << shown;
    }
    // Standard error going to a file gets no progress line at all.
    ASSERT_EQ(tool.Run({"convert", "a.cmp", "c.cmp"}), 0);
    EXPECT_EQ(tool.Err(), "");
    // Saving without a progress line must not change the file that is written.
    EXPECT_EQ(ToolRun::ReadFile(tool.Path("c.cmp")), ToolRun::ReadFile(tool.Path("a.cmp")));
}

// The bundled sample, written by the tool.
class SampleCommandTest : public ::testing::Test {
protected:
    // The only member: these tests need no fixture style or map, because the sample command writes
    // both itself.
    ToolRun tool;
};

TEST_F(SampleCommandTest, WritesALoadableStyleAndCity) {
    // Neither "new" nor "sub" exists yet, so the command has to create the whole path.
    ASSERT_EQ(tool.Run({"sample", "new/sub"}), 0) << tool.Err();
    EXPECT_EQ(tool.Err(), "");
    const std::string mapPath = tool.Path("new/sub/city.cmp");
    const std::string stylePath = tool.Path("new/sub/STYLE001.gry");

    CityMap city;
    std::string reason;
    ASSERT_TRUE(city.ReadMapFile(mapPath, &reason)) << reason;
    EXPECT_EQ(city.styleNumber, SampleStyle::StyleNumber);
    EXPECT_EQ(StylePathFor(mapPath, city.styleNumber), stylePath) << "the map names its style";

    CZantStyle style;
    CollectingMessages messages;
    ASSERT_TRUE(style.Load(stylePath, messages));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();

    // Every parked car on disk names a model the style has.
    const std::vector<uint8_t> models = style.CarModelNumbers();
    size_t cars = 0;
    for (const MapObject& o : city.objects) {
        if (!o.IsCar())
            continue;
        ++cars;
        EXPECT_NE(std::find(models.begin(), models.end(), o.type), models.end())
            << "car model " << int(o.type);
    }
    // Without any cars the loop above would check nothing and still pass.
    EXPECT_GT(cars, 0u);

    // Bound to the style, the file holds exactly the city the program builds.
    city.BindCars(models);
    EXPECT_TRUE(city == SampleCity::Build());
}

// Two runs into separate folders must give identical files, so nothing that varies between runs,
// such as a time or the folder's name, may end up in them.
TEST_F(SampleCommandTest, WritesTheSameBytesEveryTime) {
    ASSERT_EQ(tool.Run({"sample", "one"}), 0) << tool.Err();
    ASSERT_EQ(tool.Run({"sample", "two"}), 0) << tool.Err();
    for (const char* file : {"city.cmp", "STYLE001.gry"}) {
        SCOPED_TRACE(file);
        const auto first = ToolRun::ReadFile(tool.Path(std::string("one/") + file));
        // Stops at an empty file, since two empty files would also count as the same.
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(first == ToolRun::ReadFile(tool.Path(std::string("two/") + file)));
    }
    // Also shows that the sample city is saved in the compressed format and asks for style 1,
    // which fits the name STYLE001.gry.
    EXPECT_EQ(tool.Run({"info", "one/city.cmp"}), 0) << tool.Err();
    EXPECT_NE(tool.Out().find("format: compressed\nstyle: 1\n"), std::string::npos) << tool.Out();
}

} // namespace
} // namespace t7
