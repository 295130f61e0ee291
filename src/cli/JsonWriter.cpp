// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <array>

namespace t7 {

namespace {

// Appends JSON text to m_text and hands it to the stream once 65536 bytes or more are held, or
// when the outermost object or array ends. Each key and value first passes through StartValue,
// which decides on the comma from m_empty, a stack with one flag per open object or array, and
// from m_afterKey, set by Key and used up by the value that follows. Strings and keys share
// AppendQuoted, which has Utf8Length let only well-formed UTF-8 through.
constexpr size_t FlushSize = size_t(1) << 16;

// The bytes a JSON string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto Plain = [] {
    std::array<bool, 256> plain{};
    // 0x7F counts as plain too, since JSON demands escapes only for the quote, the backslash and
    // bytes below 0x20. Bytes from 0x80 stay false, so AppendQuoted has Utf8Length check them.
    for (int c = 0x20; c < 0x80; ++c)
        plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

// The length of the UTF-8 sequence starting text[i], or 0 when none starts there.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return uint8_t(text[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint32_t point = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 only points past U+10FFFF, so
    // none of them is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        point = point << 6 | (byte(i + k) & 0x3F);
    }
    // No overlong forms, surrogates or points past U+10FFFF.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80, for one, decodes to 0, below the 0x800 a three-byte form must reach.
    if (point < least[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

void JsonWriter::Flush() {
    m_out.write(m_text.data(), std::streamsize(m_text.size()));
    m_text.clear();
}

void JsonWriter::FlushIfLarge() {
    if (m_text.size() >= FlushSize)
        Flush();
}

void JsonWriter::Closed() {
    // The pop comes first: an empty stack then means the outermost End was written, so the text
    // goes out whatever its size.
    m_empty.pop_back();
    if (m_empty.empty())
        Flush();
    else
        FlushIfLarge();
}

void JsonWriter::StartValue() {
    // Key has already written the comma for this member, so its value writes none: in
    // {"a":1,"b":2} the comma comes from Key("b").
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_empty.empty()) {
        if (!m_empty.back())
            m_text += ',';
        m_empty.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    StartValue();
    m_text += '{';
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    m_text += '}';
    Closed();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    StartValue();
    m_text += '[';
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    m_text += ']';
    Closed();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    StartValue();
    AppendQuoted(name, m_text);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    StartValue();
    AppendQuoted(text, m_text);
    FlushIfLarge();
    return *this;
}

JsonWriter& JsonWriter::Number(int64_t value) {
    StartValue();
    m_text += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    StartValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    StartValue();
    m_text += "null";
    return *this;
}

std::string JsonWriter::Quoted(std::string_view text) {
    std::string quoted;
    AppendQuoted(text, quoted);
    return quoted;
}

void JsonWriter::AppendQuoted(std::string_view text, std::string& quoted) {
    static constexpr char Hex[] = "0123456789abcdef";
    quoted += '"';
    for (size_t i = 0; i < text.size();) {
        // A run of plain bytes goes as it is.
        size_t plain = i;
        while (plain < text.size() && Plain[uint8_t(text[plain])])
            ++plain;
        quoted.append(text.substr(i, plain - i));
        i = plain;
        if (i == text.size())
            break;
        const auto c = uint8_t(text[i]);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c < 0x20) {
            quoted += "\\u00";
            quoted += Hex[c >> 4];
            quoted += Hex[c & 15];
        } else {
            const size_t length = Utf8Length(text, i);
            if (length == 0) {
                // Only one byte is replaced and the scan resumes at the next, so a cut-off E2 82
                // gives two of these.
                quoted += "\\ufffd";
                ++i;
            } else {
                quoted.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        ++i;
    }
    quoted += '"';
}

} // namespace t7
