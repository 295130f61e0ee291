// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MapInput.h"

#include "core/format/MapReader.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"

#include <new>

namespace t7 {

// Turns a path or "-" into bytes or a loaded style: a named file goes straight to MapReader or
// CZantStyle, while standard input is first read whole by ReadBytes and, for a style, passed on to
// LoadBytes.
std::string MapInput::DisplayName(const std::string& path) {
    return IsStream(path) ? "standard input" : path;
}

bool MapInput::ReadBytes(const std::string& path, std::istream& in, std::vector<uint8_t>& bytes,
                         std::string& reason) {
    if (!IsStream(path))
        return MapReader::LoadFile(path, bytes, &reason);
    // Filled aside and swapped in at the end, so a failed read of the stream leaves bytes as they
    // were.
    std::vector<uint8_t> read;
    try {
        constexpr size_t Chunk = size_t(64) << 10;
        while (in) {
            if (read.size() >= MaxStreamBytes) {
                reason = "it holds more than " + std::to_string(MaxStreamBytes >> 20) +
                         " MiB, more than any map or style";
                return false;
            }
            const size_t at = read.size();
            read.resize(at + Chunk);
            in.read(reinterpret_cast<char*>(read.data() + at), std::streamsize(Chunk));
            // The last read comes up short and ends the loop: 100000 bytes arrive as 65536, then
            // 34464, and the unused tail is cut off.
            read.resize(at + size_t(in.gcount()));
        }
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
        return false;
    }
    // Reaching the end sets failbit too, so only badbit tells of a real error.
    if (in.bad()) {
        reason = "cannot read it";
        return false;
    }
    bytes.swap(read);
    return true;
}

bool MapInput::LoadStyle(const std::string& path, std::istream& in, CZantStyle& style,
                         MessageSink& messages) {
    if (!IsStream(path))
        return style.Load(path, messages);
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadBytes(path, in, bytes, reason)) {
        messages.Message(reason);
        return false;
    }
    return style.LoadBytes(bytes, messages);
}

} // namespace t7
