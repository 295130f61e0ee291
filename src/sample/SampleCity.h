// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/CityMap.h"

#include <string>

namespace t7 {

// The bundled demonstration city drawn with SampleStyle.
class SampleCity {
public:
    // The whole map, the same every time. Car type bytes hold indexes of SampleStyle's car
    // records, as they do in a map the editor has opened.
    static CityMap Build();
};

} // namespace t7
