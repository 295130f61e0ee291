// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in fuzz entry point for the replay's own test: it aborts on a null buffer or an input
// that reads "abort", returns 1 on one that reads "return 1", and passes anything else.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (data == nullptr)
        std::abort();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text == "abort")
        std::abort();
    return text == "return 1" ? 1 : 0;
}
