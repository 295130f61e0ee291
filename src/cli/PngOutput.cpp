// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PngOutput.h"

#include "cli/CommandReport.h"
#include "cli/MapInput.h"
#include "core/format/AtomicFile.h"
#include "render/PngWriter.h"

#include <cstdint>
#include <vector>

namespace t7 {

// Turns a frame into PNG bytes and delivers them to io.out or to a file, both paths ending in
// WriteEncodedPng, where empty bytes mean that the encoding failed.
int WritePngOutput(const FrameImage& frame, const std::string& path, int level, const CommandIo& io,
                   const CommandReport& report) {
    std::string problem;
    const std::vector<uint8_t> png = PngWriter::Encode(frame, level, &problem);
    return WriteEncodedPng(png, problem, path, io, report);
}

int WriteEncodedPng(const std::vector<uint8_t>& png, const std::string& problem,
                    const std::string& path, const CommandIo& io, const CommandReport& report) {
    if (MapInput::IsStream(path)) {
        if (png.empty())
            return report.Fail("cannot write the PNG: " + problem);
        io.out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        io.out.flush();
        if (!io.out)
            return report.Fail("cannot write the PNG to standard output");
        return CommandReport::Success;
    }
    // For an empty png, reason keeps the encoder's problem, and the order of the || keeps Replace
    // from being called, so a failed encoding does not touch the file at path. Otherwise Replace
    // is handed reason for its own cause.
    std::string reason = problem;
    if (png.empty() || !AtomicFile::Replace(path, png, &reason))
        return report.Fail("cannot write " + path + ": " + reason);
    return CommandReport::Success;
}

} // namespace t7
