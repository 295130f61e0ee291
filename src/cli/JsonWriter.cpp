// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace t7 {

namespace {

// The length of the UTF-8 sequence that starts text at at, or 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return uint8_t(text[i]); };
    const uint8_t lead = byte(at);
    size_t length;
    uint32_t code;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(at + i) & 0x3Fu);
    }
    const uint32_t least = length == 3 ? 0x800 : 0x10000;
    if ((length > 2 && code < least) || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

constexpr size_t FlushSize = size_t(1) << 16;

// The bytes a JSON string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto Plain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

template <class Number> void AppendNumber(Number value, std::string& out) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, size_t(end - digits));
}

} // namespace

void JsonWriter::Flush() {
    m_out.write(m_text.data(), std::streamsize(m_text.size()));
    m_text.clear();
}

void JsonWriter::Written() {
    if (m_text.size() >= FlushSize)
        Flush();
}

void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_started.empty()) {
        if (m_started.back())
            m_text += ", ";
        m_started.back() = 1;
    }
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    m_text += bracket;
    m_started.push_back(0);
}

void JsonWriter::Close(char bracket) {
    if (!m_started.empty())
        m_started.pop_back();
    m_text += bracket;
    if (m_started.empty()) {
        m_text += '\n'; // the document is complete
        Flush();
    } else {
        Written();
    }
}

void JsonWriter::BeginObject() {
    Open('{');
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray() {
    Open('[');
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendQuoted(name, m_text);
    m_text += ": ";
    m_afterKey = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendQuoted(text, m_text);
    Written();
}

void JsonWriter::Number(int64_t value) {
    BeforeValue();
    AppendNumber(value, m_text);
}

void JsonWriter::Number(uint64_t value) {
    BeforeValue();
    AppendNumber(value, m_text);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    if (std::isfinite(value))
        AppendNumber(value, m_text);
    else
        m_text += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    m_text += "null";
}

std::string JsonWriter::Quoted(std::string_view text) {
    std::string quoted;
    AppendQuoted(text, quoted);
    return quoted;
}

void JsonWriter::AppendQuoted(std::string_view text, std::string& quoted) {
    quoted += '"';
    for (size_t i = 0; i < text.size();) {
        // A run of printable ASCII goes as it is.
        size_t plain = i;
        while (plain < text.size() && Plain[uint8_t(text[plain])])
            ++plain;
        quoted.append(text.substr(i, plain - i));
        if (plain == text.size())
            break;
        i = plain;
        const char c = text[i];
        const size_t length = Utf8Length(text, i);
        if (length == 0) {
            quoted += "\xEF\xBF\xBD"; // U+FFFD for a byte that starts no character
            ++i;
            continue;
        }
        if (length > 1) {
            quoted.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\r':
            quoted += "\\r";
            break;
        default:
            if (uint8_t(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(uint8_t(c)));
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
}

} // namespace t7
