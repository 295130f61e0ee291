// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

class CommandReport;
class FrameImage;

// Writes frame as a PNG to the file at path, replaced only once the whole file is written, or
// to io.out for the path "-", at zlib level 0-9. Returns the exit status: 0, or 1 after reporting
// what failed.
int WritePngOutput(const FrameImage& frame, const std::string& path, int level, const CommandIo& io,
                   const CommandReport& report);
// As WritePngOutput, for a frame already encoded as png; an empty png is reported as a failed
// encoding, why it failed being problem.
int WriteEncodedPng(const std::vector<uint8_t>& png, const std::string& problem,
                    const std::string& path, const CommandIo& io, const CommandReport& report);

} // namespace t7
