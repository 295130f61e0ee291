// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace t7 {
namespace {

TEST(JsonWriter, StringsAreEscapedAndKeptValidUtf8) {
    struct Case {
        // A std::string, so that one case can hold a zero byte, which would end a C string.
        std::string text;
        const char* quoted;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"a \"quote\" and a \\", R"("a \"quote\" and a \\")"},
        {"line\nend\ttab\r", R"("line\nend\ttab\r")"},
        {std::string("\x01\x1f", 2) + std::string(1, '\0'), R"("\u0001\u001f\u0000")"},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xf0\x9f\x98\x80\""},
        // Not UTF-8: a stray byte, a cut sequence, an overlong form, a surrogate.
        {"a\xff"
         "b",
         R"("a\ufffdb")"},
        {"cut \xc3", R"("cut \ufffd")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        const std::string quoted = JsonWriter::Quoted(c.text);
        EXPECT_EQ(quoted, c.quoted);
        EXPECT_TRUE(nlohmann::json::accept(quoted));
    }
}

// No call asks for a comma, so the writer must place them itself, also after an empty object or
// array and after null.
TEST(JsonWriter, NestedValuesGetTheirCommas) {
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginObject().Key("empty").BeginObject().EndObject().Key("list").BeginArray();
    for (int i = 0; i < 3; ++i)
        json.BeginObject().Key("n").Number(i - 1).Key("ok").Bool(i == 1).EndObject();
    json.BeginArray().EndArray().Null().String("s").EndArray();
    // 2 to the power of 40 is 1099511627776, past 32 bits, so the shift needs the int64_t.
    json.Key("big").Number(int64_t(1) << 40).EndObject();
    EXPECT_EQ(out.str(), R"({"empty":{},"list":[{"n":-1,"ok":false},{"n":0,"ok":true},)"
                         R"({"n":1,"ok":false},[],null,"s"],"big":1099511627776})");
    EXPECT_TRUE(nlohmann::json::accept(out.str()));
}

} // namespace
} // namespace t7
