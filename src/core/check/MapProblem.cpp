// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/MapProblem.h"

#include "core/format/CompressedLayout.h"
#include "core/map/Block.h"
#include "core/map/MapGrid.h"
#include "core/text/UiText.h"

#include <charconv>
#include <string_view>
#include <tuple>

namespace t7 {

namespace {

// Appends text and numbers to one string: a list of problems can run to a million lines.
class Text {
public:
    // Keeps a reference to the string, which must outlive this object.
    explicit Text(std::string& out) : m_out(out) {}
    Text& operator<<(std::string_view text) {
        m_out.append(text);
        return *this;
    }
    Text& operator<<(int64_t value) {
        // An int64_t needs at most 19 digits and a sign, so to_chars cannot run out of room here.
        // It writes no closing null, which is why the length comes from the end pointer.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_out.append(digits, size_t(end - digits));
        return *this;
    }
    // Both 32-bit types fit into int64_t without loss, so one routine does the formatting.
    Text& operator<<(uint32_t value) { return *this << int64_t(value); }
    Text& operator<<(int32_t value) { return *this << int64_t(value); }

private:
    std::string& m_out;
};

// "its lid tiles are numbered 0 to N - 1" for a style's count of N, "it has no lid tiles" for 0;
// likewise side tiles and object types.
UiText Range(MapProblem::Code code, uint32_t count) {
    // MessageText calls this for three codes only, and ObjectTypeMissing is the one that takes the
    // default branch.
    switch (code) {
    case MapProblem::Code::LidTileMissing:
        // Zero needs its own wording, since the pattern would otherwise read "0 to -1". A count of
        // 120 gives "0 to 119".
        return count == 0 ? T7_TR("t7::MapProblem", "it has no lid tiles")
                          : T7_TR("t7::MapProblem", "its lid tiles are numbered 0 to %1")
                                .Arg(int64_t(count) - 1);
    case MapProblem::Code::SideTileMissing:
        return count == 0 ? T7_TR("t7::MapProblem", "it has no side tiles")
                          : T7_TR("t7::MapProblem", "its side tiles are numbered 0 to %1")
                                .Arg(int64_t(count) - 1);
    default:
        return count == 0 ? T7_TR("t7::MapProblem", "it has no object types")
                          : T7_TR("t7::MapProblem", "its object types are numbered 0 to %1")
                                .Arg(int64_t(count) - 1);
    }
}

// Bottom leaves the switch for the final return, which gives every path a result.
UiText FaceName(MapProblem::Face face) {
    switch (face) {
    case MapProblem::Left:
        return T7_TR("t7::MapProblem", "left");
    case MapProblem::Right:
        return T7_TR("t7::MapProblem", "right");
    case MapProblem::Top:
        return T7_TR("t7::MapProblem", "top");
    case MapProblem::Bottom:
        break;
    }
    return T7_TR("t7::MapProblem", "bottom");
}

} // namespace

// MapChecker picks the list for a problem by this answer, so moving a code to the other group
// changes the row order and both counts.
MapProblem::Severity MapProblem::SeverityOf(Code code) {
    switch (code) {
    case Code::LidTileMissing:
    case Code::SideTileMissing:
    case Code::ObjectTypeMissing:
    case Code::ObjectOutsideMap:
    case Code::TooManyBlocks:
        return Severity::Error;
    case Code::CarModelMissing:
    case Code::ObjectBuried:
    case Code::SlopeUnknown:
    case Code::BlockTypeUnknown:
    case Code::DuplicateObject:
        break;
    }
    return Severity::Warning;
}

// These are fixed words that are not translated, and AppendLine puts them at the start of each
// line. The pointers are to string literals, so the caller has nothing to free.
const char* MapProblem::CodeName(Code code) {
    switch (code) {
    case Code::LidTileMissing:
        return "lid-tile-missing";
    case Code::SideTileMissing:
        return "side-tile-missing";
    case Code::ObjectTypeMissing:
        return "object-type-missing";
    case Code::CarModelMissing:
        return "car-model-missing";
    case Code::ObjectOutsideMap:
        return "object-outside-map";
    case Code::ObjectBuried:
        return "object-buried";
    case Code::SlopeUnknown:
        return "slope-unknown";
    case Code::BlockTypeUnknown:
        return "block-type-unknown";
    case Code::DuplicateObject:
        return "duplicate-object";
    case Code::TooManyBlocks:
        break;
    }
    return "too-many-blocks";
}

const char* MapProblem::SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

std::string MapProblem::PlaceText() const {
    std::string text;
    AppendPlace(text);
    return text;
}

void MapProblem::AppendPlace(std::string& out) const {
    // A cube's place is written straight into out, without a UiText or temporary strings. It must
    // read the same as what PlaceUiText gives for a cube.
    if (place == Place::Cube) {
        Text text(out);
        text << x << "," << y << "," << z;
        return;
    }
    out += PlaceUiText().English();
}

UiText MapProblem::PlaceUiText() const {
    switch (place) {
    case Place::Cube:
        // Bare coordinates hold no words to translate.
        return UiText::Verbatim(std::to_string(x) + "," + std::to_string(y) + "," +
                                std::to_string(z));
    case Place::Object:
        return T7_TR("t7::MapProblem", "object %1").Arg(int64_t(object));
    case Place::Map:
        break;
    }
    return T7_TR("t7::MapProblem", "map");
}

std::string MapProblem::Message() const {
    // The plain string is the English form of MessageText, so the wording is kept in one place
    // only.
    return MessageText().English();
}

void MapProblem::AppendMessage(std::string& out) const {
    out += MessageText().English();
}

UiText MapProblem::MessageText() const {
    // Two messages use this, with different meanings: for an object outside the map it is the
    // object's own position in units, and for a buried one it is the cube.
    const std::string at = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
    switch (code) {
    case Code::LidTileMissing:
        return T7_TR("t7::MapProblem", "The style has no lid tile %1: %2.")
            .Arg(int64_t(value))
            .Arg(Range(code, limit));
    // The first Arg fills %1, the next %2 and so on, so the calls must follow the numbers in the
    // pattern. An argument can itself be a text, as the face name and the range are.
    case Code::SideTileMissing:
        return T7_TR("t7::MapProblem", "The style has no side tile %1 for the %2 face: %3.")
            .Arg(int64_t(value))
            .Arg(FaceName(face))
            .Arg(Range(code, limit));
    case Code::ObjectTypeMissing:
        return T7_TR("t7::MapProblem", "The style has no object type %1: %2.")
            .Arg(int64_t(value))
            .Arg(Range(code, limit));
    case Code::CarModelMissing:
        return T7_TR("t7::MapProblem",
                     "The style has no car of model %1: the car is kept, but not drawn.")
            .Arg(int64_t(value));
    case Code::ObjectOutsideMap:
        // The bounds come out as 256 * 64 = 16384 and 6 * 64 = 384, the first serving x and y
        // alike. They must match MapChecker::IsOutsideMap, which makes the decision.
        return (car ? T7_TR("t7::MapProblem", "The car stands outside the map, at %1: x and y "
                                              "must be below %2 and z below %3.")
                    : T7_TR("t7::MapProblem", "The object stands outside the map, at %1: x and "
                                              "y must be below %2 and z below %3."))
            .Arg(at)
            .Arg(int64_t(MapGrid::Width * 64))
            .Arg(int64_t(MapGrid::Layers * 64));
    case Code::ObjectBuried:
        return (car ? T7_TR("t7::MapProblem", "The car lies inside the building block at %1.")
                    : T7_TR("t7::MapProblem", "The object lies inside the building block at %1."))
            .Arg(at);
    // SlopeShapes is the first number without a shape, so the highest valid slope is one less. The
    // same holds for NamedKinds below.
    case Code::SlopeUnknown:
        return T7_TR("t7::MapProblem", "Slope %1 has no shape: slopes go up to %2.")
            .Arg(int64_t(value))
            .Arg(int64_t(Block::SlopeShapes - 1));
    case Code::BlockTypeUnknown:
        return T7_TR("t7::MapProblem",
                     "Block type %1 has no name: block types go up to %2 (Building).")
            .Arg(int64_t(value))
            .Arg(int64_t(Block::NamedKinds - 1));
    // value is the index of the first equal object, so several copies all name the same one.
    case Code::DuplicateObject:
        return (car ? T7_TR("t7::MapProblem", "The car is the same in all 14 bytes as object %1.")
                    : T7_TR("t7::MapProblem",
                            "The object is the same in all 14 bytes as object %1."))
            .Arg(int64_t(value));
    case Code::TooManyBlocks:
        break;
    }
    // Reached for TooManyBlocks, where value holds the number of distinct blocks.
    return UiText::Verbatim(CompressedLayout::TooManyBlocksReason(value));
}

std::string MapProblem::Line() const {
    std::string text;
    AppendLine(text);
    return text;
}

// Appends to out without clearing it and adds no line break. A missing lid tile reads
// "lid-tile-missing: 3,4,0: The style has no lid tile 130: its lid tiles are numbered 0 to 119."
void MapProblem::AppendLine(std::string& out) const {
    out.append(CodeName(code));
    out.append(": ");
    AppendPlace(out);
    out.append(": ");
    AppendMessage(out);
}

bool MapProblem::Before(const MapProblem& a, const MapProblem& b) {
    auto key = [](const MapProblem& p) {
        // The meaning of this number depends on the place, but the tuple compares places first, so
        // a cube index is never weighed against an object index. Problems of the whole map share 0
        // and are told apart by code.
        const uint64_t at = p.place == Place::Cube     ? MapGrid::Index(p.x, p.y, p.z)
                            : p.place == Place::Object ? p.object
                                                       : 0;
        // Severity, Place, Code and Face compare by the order of their enumerators, so reordering
        // any of those enums changes the listing. MapChecker::Segments and CubeBefore have to keep
        // to the same order.
        return std::tuple(p.GetSeverity(), p.place, at, p.code, p.face);
    };
    return key(a) < key(b);
}

} // namespace t7
