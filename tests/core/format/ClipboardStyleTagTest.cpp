// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ClipboardStyleTag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Checks how a clipboard tag, a style name with a hex digest, turns into bytes and back. Bytes
// makes the byte vectors that Encode is compared with and Decode is fed. One test goes through
// both directions; the other runs a table of texts through Decode, where nullopt stands for a
// refusal.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// These are 64 lower-case hex digits. The table below derives its bad digests from them: substr(1)
// leaves 63, and adding "0" gives 65.
const std::string Digest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(ClipboardStyleTag, EncodesAsTwoLinesAndReadsBack) {
    const ClipboardStyleTag tag{"STYLE003.gry", Digest};
    EXPECT_EQ(tag.Encode(), Bytes("STYLE003.gry\n" + Digest + "\n"));
    EXPECT_EQ(ClipboardStyleTag::Decode(tag.Encode()), tag);
}

// Clipboard data is anybody's: only a well-formed tag reads.
TEST(ClipboardStyleTag, ReadsOnlyAWellFormedTag) {
    // Decode is expected to give the digest back in lower case, so a tag written in capitals
    // equals the usual one.
    std::string upper = Digest;
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const struct {
        const char* name;
        std::string text;
        std::optional<ClipboardStyleTag> read;
    } cases[] = {
        {"without the last line end", "S.gry\n" + Digest, ClipboardStyleTag{"S.gry", Digest}},
        {"a digest in capitals", "S.gry\n" + upper + "\n", ClipboardStyleTag{"S.gry", Digest}},
        {"a name with spaces and UTF-8", "my st\xC3\xBF le.gry\n" + Digest,
         ClipboardStyleTag{"my st\xC3\xBF le.gry", Digest}},
        {"nothing", "", std::nullopt},
        {"one line", "S.gry", std::nullopt},
        {"no name", "\n" + Digest, std::nullopt},
        {"a folder in the name", "a/S.gry\n" + Digest, std::nullopt},
        {"a backslash folder", "a\\S.gry\n" + Digest, std::nullopt},
        {"a control character", "S\x01.gry\n" + Digest, std::nullopt},
        {"a short digest", "S.gry\n" + Digest.substr(1), std::nullopt},
        {"a long digest", "S.gry\n" + Digest + "0", std::nullopt},
        {"a digest that is not hex", "S.gry\n" + Digest.substr(1) + "g", std::nullopt},
        {"a third line", "S.gry\n" + Digest + "\nmore", std::nullopt},
        {"too long", std::string(5000, 'a') + "\n" + Digest, std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since the comparison alone would not tell which text was
        // read.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardStyleTag::Decode(Bytes(c.text)), c.read);
    }
}

} // namespace
} // namespace t7
