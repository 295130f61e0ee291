// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace t7 {

// Writes JSON to a stream as a command's output is built, on one line: objects, arrays,
// strings, whole numbers, booleans and null, with the commas and escapes they need. The caller
// pairs every Begin with its End and gives each member of an object its Key first. The text
// reaches the stream in large pieces (a check can print a million problems), the last when the
// outermost End is written or the writer goes.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::string_view text);
    JsonWriter& Number(int64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // text as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
    static std::string Quoted(std::string_view text);

private:
    // Writes the comma a value needs after an earlier one of the same object or array.
    void StartValue();
    // Appends text as Quoted gives it.
    static void AppendQuoted(std::string_view text, std::string& out);
    // Hands the text held to the stream: once it is large, and when the document is complete.
    void FlushIfLarge();
    void Flush();
    void Closed();

    std::ostream& m_out;
    std::string m_text;        // written, not yet handed to the stream
    std::vector<bool> m_empty; // for each open object or array: nothing in it yet
    bool m_afterKey = false;
};

} // namespace t7
