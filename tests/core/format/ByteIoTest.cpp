// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ByteIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Seven bytes whose values show both byte order and sign: a read of any width anywhere in them
// gives a different value.
const std::vector<uint8_t> Sample = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0x80};

// Names the width and sign of a value so that tables can pick the reader or writer method at run
// time.
enum class Kind { U8, U16, U32, I16, I32 };

// Number of bytes a value takes, used to work out where the cursor must stand after a read.
size_t Width(Kind kind) {
    switch (kind) {
    case Kind::U8:
        return 1;
    case Kind::U16:
    case Kind::I16:
        return 2;
    case Kind::U32:
    case Kind::I32:
        return 4;
    }
    // Reached only if kind holds none of the enumerators. With no default label, a compiler can
    // warn when a new Kind is left out above.
    return 0;
}

// Reads at a fixed offset. The int64_t result holds all five types without loss: 0xFE040302 stays
// positive and a signed -2 stays negative, so one column of expected values serves them all.
int64_t ReadAt(ByteReader& in, Kind kind, uint64_t offset) {
    switch (kind) {
    case Kind::U8:
        return in.U8At(offset);
    case Kind::U16:
        return in.U16At(offset);
    case Kind::U32:
        return in.U32At(offset);
    case Kind::I16:
        return in.I16At(offset);
    case Kind::I32:
        return in.I32At(offset);
    }
    return 0;
}

// The cursor counterpart of ReadAt: the value comes from the current position, which then moves
// on.
int64_t ReadNext(ByteReader& in, Kind kind) {
    switch (kind) {
    case Kind::U8:
        return in.U8();
    case Kind::U16:
        return in.U16();
    case Kind::U32:
        return in.U32();
    case Kind::I16:
        return in.I16();
    case Kind::I32:
        return in.I32();
    }
    return 0;
}

// Adding the width of four bytes here wraps round to 2, which a plain "offset + width <= size"
// test would accept.
constexpr uint64_t Far = std::numeric_limits<uint64_t>::max() - 1;

// ---- ByteReader -----------------------------------------------------------------------------

TEST(ByteReader, ReadsEachWidthInsideAtAndPastTheEnd) {
    struct Case {
        const char* what;
        Kind kind;
        uint64_t offset;
        int64_t value;
        bool overran;
    };
    // Missing bytes count as zero and the value is still put together. A 16-bit read at 6 finds
    // 0x80 and nothing after it, giving 0x0080, which is why the signed read there is 128 and not
    // negative.
    const Case cases[] = {
        {"first byte", Kind::U8, 0, 0x01, false},
        {"low byte first", Kind::U16, 0, 0x0201, false},
        {"four bytes, low first", Kind::U32, 1, 0xFE040302, false},
        {"last byte", Kind::U8, 6, 0x80, false},
        {"16 bits ending at the end", Kind::U16, 5, 0x80FF, false},
        {"32 bits ending at the end", Kind::U32, 3, 0x80FFFE04, false},
        {"signed 16 bits", Kind::I16, 4, -2, false},
        {"signed 16 bits, high bit from the last byte", Kind::I16, 5, -32513, false},
        {"signed 32 bits ending at the end", Kind::I32, 3, -2130706940, false},
        {"positive signed 32 bits", Kind::I32, 0, 0x04030201, false},
        {"a byte just past the end", Kind::U8, 7, 0, true},
        {"16 bits, half past the end", Kind::U16, 6, 0x0080, true},
        {"32 bits, three bytes past the end", Kind::U32, 6, 0x00000080, true},
        {"signed 16 bits, half past the end: no sign", Kind::I16, 6, 0x0080, true},
        {"signed 32 bits, one byte past the end", Kind::I32, 4, 0x0080FFFE, true},
        {"far past the end", Kind::U32, 1000, 0, true},
        {"at an offset whose end would wrap around", Kind::U32, Far, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each read gets a new reader, because the overrun mark stays set once a read has passed
        // the end.
        ByteReader at(Sample);
        EXPECT_EQ(ReadAt(at, c.kind, c.offset), c.value);
        EXPECT_EQ(at.Overran(), c.overran);
        EXPECT_EQ(at.Position(), 0u) << "a read at an offset leaves the cursor";

        // The same value read through the cursor must match the read at an offset, in both result
        // and overrun mark.
        ByteReader next(Sample);
        next.Seek(c.offset);
        EXPECT_EQ(ReadNext(next, c.kind), c.value);
        EXPECT_EQ(next.Overran(), c.overran);
        // The expected position is computed apart for Far, because there the cursor stops at the
        // largest value instead of wrapping.
        const uint64_t end =
            c.offset == Far ? std::numeric_limits<uint64_t>::max() : c.offset + Width(c.kind);
        EXPECT_EQ(next.Position(), end) << "the cursor moves past the value, even past the end";
    }
}

// A reader made without any bytes is valid to use; the overrun mark appears with the first read,
// not at construction.
TEST(ByteReader, EmptyBytesReadAsZeroAndOverrun) {
    ByteReader in;
    EXPECT_EQ(in.Size(), 0u);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_FALSE(in.Overran());
    EXPECT_EQ(in.U32(), 0u);
    EXPECT_TRUE(in.Overran());
    EXPECT_EQ(in.Position(), 4u);
}

TEST(ByteReader, OverrunStaysMarkedAfterLaterReadsInside) {
    ByteReader in(Sample);
    // Needs bytes 5 to 8 but the sample ends at 6, so this sets the mark that the good read below
    // must not clear. A caller can therefore read many fields and check Overran once.
    in.U32At(5);
    EXPECT_EQ(in.U16At(0), 0x0201);
    EXPECT_TRUE(in.Overran());
}

TEST(ByteReader, CursorReadsFollowOneAnother) {
    // The widths 1, 2 and 4 add up to the seven bytes, so the last read ends exactly at the end
    // without overrunning.
    ByteReader in(Sample.data(), Sample.size());
    EXPECT_EQ(in.U8(), 0x01);
    EXPECT_EQ(in.U16(), 0x0302);
    EXPECT_EQ(in.Remaining(), 4u);
    EXPECT_EQ(in.I32(), -2130706940);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_FALSE(in.Overran());
    // From position 7 this sum would wrap to 6, back inside the data; the cursor has to stop at
    // the maximum.
    in.Skip(std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(in.Position(), std::numeric_limits<uint64_t>::max()) << "no wrap back to the start";
    EXPECT_EQ(in.U8(), 0);
    EXPECT_TRUE(in.Overran());
}

TEST(ByteReader, ReadCopiesWhatIsPresentAndZeroFillsTheRest) {
    struct Case {
        const char* what;
        uint64_t from;
        std::vector<uint8_t> expected;
        bool overran;
    };
    const Case cases[] = {
        {"all inside", 1, {0x02, 0x03, 0x04}, false},
        {"up to the end", 4, {0xFE, 0xFF, 0x80}, false},
        {"across the end", 5, {0xFF, 0x80, 0x00}, true},
        {"wholly past the end", 9, {0x00, 0x00, 0x00}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteReader in(Sample);
        in.Seek(c.from);
        // The 0xAA filling shows whether missing bytes are really written as zero: from offset 5
        // the result is FF 80 00, not FF 80 AA.
        std::vector<uint8_t> to(3, 0xAA);
        in.Read(to.data(), to.size());
        EXPECT_EQ(to, c.expected);
        EXPECT_EQ(in.Overran(), c.overran);
        EXPECT_EQ(in.Position(), c.from + 3);
    }
}

// Unlike Read, Take gives all the bytes asked for or refuses, with no zero filling.
TEST(ByteReader, TakeGivesWholeSectionsOnly) {
    ByteReader in(Sample);
    in.Seek(2);
    std::span<const uint8_t> section;
    ASSERT_TRUE(in.Take(2, section));
    // Equal pointers prove that the section is a view into the reader's bytes, not a copy, so it
    // is usable only while those bytes live.
    EXPECT_EQ(section.data(), Sample.data() + 2);
    EXPECT_EQ(section.size(), 2u);

    EXPECT_FALSE(in.Take(4, section)) << "only three bytes remain";
    EXPECT_FALSE(in.Take(std::numeric_limits<uint64_t>::max(), section));
    EXPECT_EQ(in.Position(), 4u);
    EXPECT_FALSE(in.Overran()) << "a refused section reads nothing";
    EXPECT_EQ(section.data(), Sample.data() + 2) << "a refused section leaves the last one";

    ASSERT_TRUE(in.Take(3, section));
    EXPECT_EQ(section.data(), Sample.data() + 4);
    ASSERT_TRUE(in.Take(0, section));
    EXPECT_TRUE(section.empty());
    // Seek itself accepts a position past the end; the refusal comes with the request for a byte.
    in.Seek(100);
    EXPECT_FALSE(in.Take(1, section));
    EXPECT_TRUE(in.Take(0, section)) << "nothing can be taken anywhere";
}

// ---- ByteWriter -----------------------------------------------------------------------------

TEST(ByteWriter, AppendsLowByteFirstAndReadsBack) {
    struct Value {
        Kind kind;
        int64_t value;
    };
    const Value values[] = {
        {Kind::U8, 0xA5},
        {Kind::U16, 0x1234},
        {Kind::U16, 0xFFFF},
        {Kind::U32, 0x89ABCDEF},
        {Kind::U32, 0},
        {Kind::I32, -1},
        {Kind::I32, std::numeric_limits<int32_t>::min()},
        {Kind::I32, 0x01020304},
    };
    // The writer appends to this vector, so the results are read from it directly.
    std::vector<uint8_t> bytes = {0x77}; // appending keeps what is there
    ByteWriter out(bytes);
    for (const Value& v : values) {
        switch (v.kind) {
        case Kind::U8:
            out.U8(uint8_t(v.value));
            break;
        case Kind::U16:
            out.U16(uint16_t(v.value));
            break;
        case Kind::U32:
            out.U32(uint32_t(v.value));
            break;
        // Kept so that the switch covers each Kind; a row with I16 fails openly instead of being
        // skipped.
        case Kind::I16:
            ADD_FAILURE() << "the writer has no signed 16-bit append";
            break;
        case Kind::I32:
            out.I32(int32_t(v.value));
            break;
        }
    }
    const uint8_t tail[] = {1, 2, 3};
    out.Bytes(tail, sizeof tail);
    // 29 bytes: the old 0x77, then 1 + 2 + 2 + 4 + 4 + 4 + 4 + 4 for the values and 3 for the
    // tail.
    const std::vector<uint8_t> expected = {
        0x77, 0xA5, 0x34, 0x12, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0x00, 0x00, 0x00, 0x00, 0xFF,
        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x04, 0x03, 0x02, 0x01, 0x01, 0x02, 0x03,
    };
    ASSERT_EQ(bytes, expected);

    ByteReader in(bytes);
    // Steps over the 0x77, which is not part of the values; without it all later reads would be
    // one byte off.
    in.Skip(1);
    for (const Value& v : values)
        EXPECT_EQ(ReadNext(in, v.kind), v.value) << in.Position();
    EXPECT_EQ(in.Remaining(), sizeof tail);
    EXPECT_FALSE(in.Overran());
}

TEST(ByteWriter, StoresInPlaceWithoutResizing) {
    // Ten bytes are exactly 2 + 4 + 4, so the three stores touch without overlapping. Comparing
    // whole vectors also catches a changed size.
    std::vector<uint8_t> bytes(10, 0xEE);
    ByteWriter out(bytes);
    out.U16At(0, 0xBEEF);
    out.U32At(2, 0xDEADBEEF);
    out.I32At(6, -2);
    EXPECT_EQ(bytes,
              (std::vector<uint8_t>{0xEF, 0xBE, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF}));

    // The static stores take a bare pointer and no length, so the caller must provide two or four
    // writable bytes.
    uint8_t raw[10] = {};
    ByteWriter::StoreU16(raw, 0x0102);
    ByteWriter::StoreU32(raw + 2, 0x03040506);
    ByteWriter::StoreI32(raw + 6, std::numeric_limits<int32_t>::min());
    const uint8_t expected[10] = {0x02, 0x01, 0x06, 0x05, 0x04, 0x03, 0x00, 0x00, 0x00, 0x80};
    EXPECT_TRUE(std::equal(raw, raw + 10, expected));
    ByteReader in(raw, sizeof raw);
    EXPECT_EQ(in.I32At(6), std::numeric_limits<int32_t>::min());
}

} // namespace
} // namespace t7
