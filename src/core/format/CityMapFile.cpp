// SPDX-License-Identifier: GPL-3.0-or-later
// CityMap's file operations, defined here beside the readers and writers they run, so that the
// map model includes no file format.
#include "core/format/AtomicFile.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/text/UiText.h"

#include <new>
#include <vector>

namespace t7 {

namespace {

constexpr const char* OutOfMemory = "there is not enough memory for it";

bool Fail(std::string* reason, const char* text) {
    if (reason)
        *reason = text;
    return false;
}

} // namespace

bool CityMap::ReadMapFile(const std::string& path, std::string* reason) {
    try {
        std::vector<uint8_t> bytes;
        return MapReader::LoadFile(path, bytes, reason) && MapReader::Parse(bytes, *this, reason);
    } catch (const std::bad_alloc&) {
        // Parse builds every new array before it changes the map, so the map is as it was.
        return Fail(reason, OutOfMemory);
    }
}

CityMap::SaveOutcome CityMap::WriteCompressed(const std::string& path,
                                              std::span<const uint8_t> carModels,
                                              ProgressSink& progress, std::string* reason) const {
    try {
        CompressedLayout layout;
        if (!layout.Build(grid, progress))
            return SaveOutcome::Cancelled;
        progress.SetMessageLine(T7_TRANSLATE_NOOP("t7::ProgressSink", "Writing to disk!"));
        std::vector<uint8_t> bytes;
        if (!MapFileWriter::CompressedBytes(*this, layout, CarModelsForWriting(carModels), bytes,
                                            reason) ||
            !AtomicFile::Replace(path, bytes, reason))
            return SaveOutcome::Failed;
        return SaveOutcome::Saved;
    } catch (const std::bad_alloc&) {
        Fail(reason, OutOfMemory);
        return SaveOutcome::Failed;
    }
}

bool CityMap::WriteQuick(const std::string& path, std::span<const uint8_t> carModels,
                         std::string* reason) const {
    try {
        std::vector<uint8_t> bytes;
        return MapFileWriter::QuickBytes(*this, CarModelsForWriting(carModels), bytes, reason) &&
               AtomicFile::Replace(path, bytes, reason);
    } catch (const std::bad_alloc&) {
        return Fail(reason, OutOfMemory);
    }
}

} // namespace t7
