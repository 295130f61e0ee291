// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace t7 {

// Writes one JSON document to a stream value by value, for the commands' machine-readable
// output: objects and arrays are opened and closed in turn, and the separators and the quoting
// of strings come by themselves. The text goes to the stream in large pieces, the last when the
// document is complete.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next value of the object being written.
    void Key(std::string_view name);

    void String(std::string_view text);
    void Number(int64_t value);
    void Number(uint64_t value);
    void Number(int value) { Number(int64_t(value)); }
    void Number(unsigned value) { Number(uint64_t(value)); }
    // The shortest text that reads back as value; null for an infinity or NaN, which JSON lacks.
    void Number(double value);
    void Bool(bool value);
    void Null();

    // text as a JSON string with its quotes. Bytes that are not UTF-8 become U+FFFD.
    static std::string Quoted(std::string_view text);
    // The same appended to out.
    static void AppendQuoted(std::string_view text, std::string& out);

private:
    // Hands what is written so far to the stream.
    void Flush();
    // Flushes once the text held is large.
    void Written();
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::ostream& m_out;
    std::string m_text; // not yet on the stream
    // Per open object or array, whether a value has been written in it yet.
    std::vector<uint8_t> m_started;
    bool m_afterKey = false;
};

} // namespace t7
