// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/MapProblem.h"

#include "core/format/CompressedLayout.h"
#include "core/map/Block.h"
#include "core/map/MapGrid.h"

#include <charconv>
#include <string_view>
#include <tuple>

namespace t7 {

namespace {

// Appends text and numbers to one string: a list of problems can run to a million lines.
class Text {
public:
    explicit Text(std::string& out) : m_out(out) {}
    Text& operator<<(std::string_view text) {
        m_out.append(text);
        return *this;
    }
    Text& operator<<(int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_out.append(digits, size_t(end - digits));
        return *this;
    }
    Text& operator<<(uint32_t value) { return *this << int64_t(value); }
    Text& operator<<(int32_t value) { return *this << int64_t(value); }

private:
    std::string& m_out;
};

// "numbered 0 to N - 1" for a style's count of N tiles or object types, "none" for 0.
void PutRange(Text& text, std::string_view things, uint32_t count) {
    if (count == 0)
        text << "it has no " << things;
    else
        text << "its " << things << " are numbered 0 to " << (count - 1);
}

const char* FaceName(MapProblem::Face face) {
    switch (face) {
    case MapProblem::Left:
        return "left";
    case MapProblem::Right:
        return "right";
    case MapProblem::Top:
        return "top";
    case MapProblem::Bottom:
        break;
    }
    return "bottom";
}

} // namespace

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
    Text text(out);
    switch (place) {
    case Place::Cube:
        text << x << "," << y << "," << z;
        return;
    case Place::Object:
        text << "object " << object;
        return;
    case Place::Map:
        break;
    }
    text << "map";
}

std::string MapProblem::Message() const {
    std::string text;
    AppendMessage(text);
    return text;
}

void MapProblem::AppendMessage(std::string& out) const {
    Text text(out);
    const std::string_view thing = car ? "car" : "object";
    switch (code) {
    case Code::LidTileMissing:
        text << "The style has no lid tile " << value << ": ";
        PutRange(text, "lid tiles", limit);
        text << ".";
        return;
    case Code::SideTileMissing:
        text << "The style has no side tile " << value << " for the " << FaceName(face)
             << " face: ";
        PutRange(text, "side tiles", limit);
        text << ".";
        return;
    case Code::ObjectTypeMissing:
        text << "The style has no object type " << value << ": ";
        PutRange(text, "object types", limit);
        text << ".";
        return;
    case Code::CarModelMissing:
        text << "The style has no car of model " << value << ": the car is kept, but not drawn.";
        return;
    case Code::ObjectOutsideMap:
        text << "The " << thing << " stands outside the map, at " << x << "," << y << "," << z
             << ": x and y must be below " << int64_t(MapGrid::Width * 64) << " and z below "
             << int64_t(MapGrid::Layers * 64) << ".";
        return;
    case Code::ObjectBuried:
        text << "The " << thing << " lies inside the building block at " << x << "," << y << ","
             << z << ".";
        return;
    case Code::SlopeUnknown:
        text << "Slope " << value << " has no shape: slopes go up to "
             << int64_t(Block::SlopeShapes - 1) << ".";
        return;
    case Code::BlockTypeUnknown:
        text << "Block type " << value << " has no name: block types go up to "
             << int64_t(Block::NamedKinds - 1) << " (Building).";
        return;
    case Code::DuplicateObject:
        text << "The " << thing << " is the same in all 14 bytes as object " << value << ".";
        return;
    case Code::TooManyBlocks:
        break;
    }
    text << CompressedLayout::TooManyBlocksReason(value);
}

std::string MapProblem::Line() const {
    std::string text;
    AppendLine(text);
    return text;
}

void MapProblem::AppendLine(std::string& out) const {
    out.append(CodeName(code));
    out.append(": ");
    AppendPlace(out);
    out.append(": ");
    AppendMessage(out);
}

bool MapProblem::Before(const MapProblem& a, const MapProblem& b) {
    auto key = [](const MapProblem& p) {
        const uint64_t at = p.place == Place::Cube     ? MapGrid::Index(p.x, p.y, p.z)
                            : p.place == Place::Object ? p.object
                                                       : 0;
        return std::tuple(p.GetSeverity(), p.place, at, p.code, p.face);
    };
    return key(a) < key(b);
}

} // namespace t7
