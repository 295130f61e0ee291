// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/MapProblem.h"

#include "core/format/CompressedLayout.h"
#include "core/map/Block.h"
#include "core/map/MapGrid.h"

#include <tuple>

namespace t7 {

namespace {

std::string Number(uint32_t value) {
    return std::to_string(value);
}

// "numbered 0 to N - 1" for a style's count of N tiles or object types, "none" for 0.
std::string Range(const char* things, uint32_t count) {
    if (count == 0)
        return std::string("it has no ") + things;
    return std::string("its ") + things + " are numbered 0 to " + Number(count - 1);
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
    switch (place) {
    case Place::Cube:
        return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
    case Place::Object:
        return "object " + Number(object);
    case Place::Map:
        break;
    }
    return "map";
}

std::string MapProblem::Message() const {
    const std::string thing = car ? "car" : "object";
    const std::string where = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
    switch (code) {
    case Code::LidTileMissing:
        return "The style has no lid tile " + Number(value) + ": " + Range("lid tiles", limit) +
               ".";
    case Code::SideTileMissing:
        return "The style has no side tile " + Number(value) + " for the " + FaceName(face) +
               " face: " + Range("side tiles", limit) + ".";
    case Code::ObjectTypeMissing:
        return "The style has no object type " + Number(value) + ": " +
               Range("object types", limit) + ".";
    case Code::CarModelMissing:
        return "The style has no car of model " + Number(value) +
               ": the car is kept, but not drawn.";
    case Code::ObjectOutsideMap:
        return "The " + thing + " stands outside the map, at " + where +
               ": x and y must be below " + std::to_string(MapGrid::Width * 64) + " and z below " +
               std::to_string(MapGrid::Layers * 64) + ".";
    case Code::ObjectBuried:
        return "The " + thing + " lies inside the building block at " + where + ".";
    case Code::SlopeUnknown:
        return "Slope " + Number(value) + " has no shape: slopes go up to " +
               std::to_string(Block::SlopeShapes - 1) + ".";
    case Code::BlockTypeUnknown:
        return "Block type " + Number(value) + " has no name: block types go up to " +
               std::to_string(Block::NamedKinds - 1) + " (Building).";
    case Code::DuplicateObject:
        return "The " + thing + " is the same in all 14 bytes as object " + Number(value) + ".";
    case Code::TooManyBlocks:
        break;
    }
    return CompressedLayout::TooManyBlocksReason(value);
}

std::string MapProblem::Line() const {
    return std::string(CodeName(code)) + ": " + PlaceText() + ": " + Message();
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
