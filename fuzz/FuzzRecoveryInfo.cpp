// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: reads arbitrary bytes as the info text and the lock of a recovery copy, as
// what can be salvaged of a damaged info, as a file identity and as the interval setting, and
// checks that whatever the readers accept is written back to the same values.
#include "core/document/RecoveryInfo.h"
#include "core/document/RecoveryStore.h"
#include "core/format/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto info = t7::RecoveryInfo::Parse(text)) {
        const auto again = t7::RecoveryInfo::Parse(info->Format());
        Require(again && *again == *info);
    }
    const t7::RecoveryInfo salvaged = t7::RecoveryInfo::Salvage(text);
    Require(salvaged.savedAt == 0 && !salvaged.mapFile);
    if (const auto identity = t7::FileIdentity::Parse(text))
        Require(t7::FileIdentity::Parse(identity->Format()) == identity);
    const int seconds = t7::RecoveryStore::ParseInterval(text);
    Require(seconds >= t7::RecoveryStore::MinIntervalSeconds &&
            seconds <= t7::RecoveryStore::MaxIntervalSeconds);
    if (const auto pid = t7::RecoveryStore::ParseLock(text))
        Require(*pid > 0);
    (void)t7::RecoveryStore::IsId(text);
    return 0;
}
