// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/UiText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace t7 {

// One thing wrong with a map that the game would show wrongly or refuse: what it is, how bad,
// where (the whole map, a cube or an object) and the numbers its message is made from. Small
// and plain, since a map drawn with the wrong style can have hundreds of thousands.
struct MapProblem {
    // In the order problems of one place are listed.
    enum class Code : uint8_t {
        LidTileMissing,
        SideTileMissing,
        ObjectTypeMissing,
        CarModelMissing,
        ObjectOutsideMap,
        ObjectBuried,
        SlopeUnknown,
        BlockTypeUnknown,
        DuplicateObject,
        TooManyBlocks,
    };
    enum class Severity : uint8_t { Error, Warning };
    enum class Place : uint8_t { Map, Cube, Object };
    // The side faces in the order a Block stores their tiles.
    enum Face : uint8_t { Left, Right, Top, Bottom };

    Code code = Code::TooManyBlocks;
    Place place = Place::Map;
    Face face = Left; // side-tile-missing: the face whose tile is missing
    bool car = false; // an object problem: the object is a car
    // A cube problem: the cube. An object problem: where the object stands (outside the map)
    // or the cube it lies in (buried); unused otherwise.
    int32_t x = 0, y = 0, z = 0;
    uint32_t object = 0; // an object problem: the object's index in the map's list
    // The tile number, object type, car model, slope, block type, index of the earlier equal
    // object, or number of distinct blocks the problem is about.
    uint32_t value = 0;
    // A missing tile or object type: how many the style has.
    uint32_t limit = 0;

    static Severity SeverityOf(Code code);
    // "lid-tile-missing" and so on.
    static const char* CodeName(Code code);
    // "error" or "warning".
    static const char* SeverityName(Severity severity);

    Severity GetSeverity() const { return SeverityOf(code); }
    bool IsError() const { return GetSeverity() == Severity::Error; }
    // "X,Y,Z" for a cube, "object N" for an object, "map" for the whole map.
    std::string PlaceText() const;
    // One sentence or two saying what is wrong, for a person.
    std::string Message() const;
    // The place and the message as texts for the user, translated where they are shown.
    UiText PlaceUiText() const;
    UiText MessageText() const;
    // "CODE: PLACE: MESSAGE".
    std::string Line() const;
    // The same texts appended to out.
    void AppendPlace(std::string& out) const;
    void AppendMessage(std::string& out) const;
    void AppendLine(std::string& out) const;

    // Whether a comes before b in a list of problems: errors first, then warnings; within each,
    // whole-map problems, then cubes in layer, row, column order, then objects by index; at one
    // place by code, side faces left, right, top, bottom.
    static bool Before(const MapProblem& a, const MapProblem& b);

    friend bool operator==(const MapProblem&, const MapProblem&) = default;
};

} // namespace t7
