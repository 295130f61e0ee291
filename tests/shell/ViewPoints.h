// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

#include <cmath>

namespace t7::test {

// The client point over the centre of the lid of cube (x, y, z) in a map view of size at the
// start-up viewing state (camera at 128, 128, distance 15 + z to the lid, 30 degrees of
// vertical field of view), x offset by dx cubes.
inline QPoint LidPoint(QSize size, int x, int y, int z, double dx = 0.0) {
    const double scale = size.height() / (2.0 * (15 + z) * std::tan(M_PI / 12));
    return QPoint(int(std::floor(size.width() / 2.0 + (x - 128 + dx) * scale)),
                  int(std::floor(size.height() / 2.0 + (y - 118) * scale)));
}

} // namespace t7::test
