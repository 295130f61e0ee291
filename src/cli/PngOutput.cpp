// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PngOutput.h"

#include "cli/CommandReport.h"
#include "cli/MapInput.h"
#include "render/PngWriter.h"

#include <cstdint>
#include <vector>

namespace t7 {

int WritePngOutput(const FrameImage& frame, const std::string& path, int level, const CommandIo& io,
                   const CommandReport& report) {
    std::string reason;
    if (MapInput::IsStream(path)) {
        const std::vector<uint8_t> png = PngWriter::Encode(frame, level, &reason);
        if (png.empty())
            return report.Fail("cannot write the PNG: " + reason);
        io.out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        io.out.flush();
        if (!io.out)
            return report.Fail("cannot write the PNG to standard output");
        return CommandReport::Success;
    }
    if (!PngWriter::Write(path, frame, level, &reason))
        return report.Fail("cannot write " + path + ": " + reason);
    return CommandReport::Success;
}

} // namespace t7
