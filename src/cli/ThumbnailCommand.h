// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <string>
#include <vector>

namespace t7 {

class CDibImage24;
class FrameImage;

// "t7map thumbnail MAP PNG [--size N] [--style STYLE]": args are the words after "thumbnail".
// Writes the mini-map's picture of the whole map, N x N pixels, as a PNG; needs no display and
// no OpenGL. When the style the map names cannot be read the picture takes the fallback lid
// colours, with a note on io.err, and the command still succeeds. Returns the exit status (0
// success or help shown on io.out, 1 failure with a one-line message on io.err, 2 usage error).
int RunThumbnailCommand(const std::vector<std::string>& args, const CommandIo& io);

// The 256 x 256 mini-map picture at size x size pixels: each pixel the average of the picture's
// pixels it covers when smaller, the nearest one when larger. Empty for a size below 1.
FrameImage ScaleMiniMap(const CDibImage24& picture, int size);

} // namespace t7
