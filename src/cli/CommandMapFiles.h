// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class CityMap;
class CommandReport;
class CZantStyle;
struct StyleSummary;

// The reading and saving of maps and styles that the t7map commands share: a path of "-" is
// standard input, the style loader's messages are reported as lines naming the style, and a
// save is made as the editor's Save makes it.
class CommandMapFiles {
public:
    // Reads the map at path into map, keeping the file's bytes when asked. Nothing on success;
    // on failure, reports why and gives the exit status.
    static std::optional<int> ReadMap(const std::string& path, const CommandIo& io,
                                      const CommandReport& report, CityMap& map,
                                      std::vector<uint8_t>* keptBytes = nullptr);
    // As ReadMap, with the failure said as "cannot read map NAME: why", as the commands that
    // make something of a map say it.
    static bool ReadSourceMap(const std::string& path, const CommandIo& io,
                              const CommandReport& report, CityMap& map);
    // Loads the whole style at path.
    static bool LoadStyle(CZantStyle& style, const std::string& path, const CommandIo& io,
                          const CommandReport& report);
    // The model numbers of the car records of the style at path, which is all a save needs of
    // a style; its warnings about those records are reported.
    static bool LoadCarModels(std::vector<uint8_t>& models, const std::string& path,
                              const CommandIo& io, const CommandReport& report);
    // The counts and car models of the style at path, which is all a check needs of a style;
    // its warnings about what that reads are reported.
    static bool LoadSummary(StyleSummary& summary, const std::string& path, const CommandIo& io,
                            const CommandReport& report);
    // Reads the map IN with its style (stylePath, or the one the map names beside IN), binds its
    // cars and warns of those the style lacks: what a command that saves a map starts with.
    // Nothing on success, with the style's car models in models; else the exit status.
    static std::optional<int> ReadMapWithStyle(const std::string& in,
                                               const std::optional<std::string>& stylePath,
                                               const CommandIo& io, const CommandReport& report,
                                               CityMap& map, std::vector<uint8_t>& models);
    // Reads the map at mapPath and the whole of its style (stylePath, or the one the map names
    // beside it) and binds its cars: what a command that draws a map starts with. The style's
    // messages are reported as warnings. Nothing on success; else the exit status.
    static std::optional<int> ReadMapAndStyle(const std::string& mapPath,
                                              const std::optional<std::string>& stylePath,
                                              const CommandIo& io, const CommandReport& report,
                                              CityMap& map, CZantStyle& style);
    // The second half of ReadMapAndStyle, for map as read from mapPath: loads the style and binds
    // the cars.
    static std::optional<int> ReadStyleOf(CityMap& map, const std::string& mapPath,
                                          const std::optional<std::string>& stylePath,
                                          const CommandIo& io, const CommandReport& report,
                                          CZantStyle& style);
    // What is wrong with the operands IN and OUT of a command that reads the map IN (with the
    // style at stylePath, if named) and saves it as OUT; empty when nothing is.
    static std::string InAndOutProblem(const std::vector<std::string>& operands,
                                       const std::optional<std::string>& stylePath);
    // Saves map at path as the editor's Save does, with the style's car model numbers
    // carModels: quick format for a ".t7" name, compressed for any other, showing a compressed
    // save's steps on io.err as io.progress says. Returns the exit status.
    static int Save(const CityMap& map, std::span<const uint8_t> carModels, const std::string& path,
                    const CommandIo& io, const CommandReport& report);
};

} // namespace t7
