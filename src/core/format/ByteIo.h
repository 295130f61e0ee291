// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace t7 {

// Little-endian reads through a cursor over bytes it does not own; a read that reaches past the
// end gives zero for each missing byte and marks the reader overrun, never touching memory
// outside the bytes.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    ByteReader(const uint8_t* data, size_t size) : m_bytes(data, size) {}

    size_t Size() const { return m_bytes.size(); }
    // The cursor, in bytes from the start; it may lie past the end.
    uint64_t Position() const { return m_position; }
    void Seek(uint64_t position) { m_position = position; }
    void Skip(uint64_t count) { m_position = SaturatingAdd(m_position, count); }
    // Bytes from the cursor to the end, 0 when the cursor is at or past it.
    uint64_t Remaining() const {
        return m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    }
    // Whether the count bytes from offset all lie inside the bytes.
    bool Contains(uint64_t offset, uint64_t count) const {
        // In this order a fixed count makes the test one comparison against a fixed bound.
        return count <= m_bytes.size() && offset <= m_bytes.size() - count;
    }
    // Whether any read so far reached past the end.
    bool Overran() const { return m_overran; }

    // Values at the cursor, which moves past them.
    uint8_t U8() { return Next<uint8_t>(); }
    uint16_t U16() { return Next<uint16_t>(); }
    uint32_t U32() { return Next<uint32_t>(); }
    int16_t I16() { return int16_t(Next<uint16_t>()); }
    int32_t I32() { return int32_t(Next<uint32_t>()); }

    // Values at offset bytes from the start; the cursor stays where it is.
    uint8_t U8At(uint64_t offset) { return Load<uint8_t>(offset); }
    uint16_t U16At(uint64_t offset) { return Load<uint16_t>(offset); }
    uint32_t U32At(uint64_t offset) { return Load<uint32_t>(offset); }
    int16_t I16At(uint64_t offset) { return int16_t(Load<uint16_t>(offset)); }
    int32_t I32At(uint64_t offset) { return int32_t(Load<uint32_t>(offset)); }

    // Copies count bytes at the cursor to to (which has room for them) and moves past them.
    void Read(uint8_t* to, size_t count) {
        size_t present = 0;
        if (m_position < m_bytes.size())
            present = size_t(std::min<uint64_t>(count, m_bytes.size() - m_position));
        if (present > 0)
            std::memcpy(to, m_bytes.data() + m_position, present);
        if (present < count) {
            std::memset(to + present, 0, count - present);
            m_overran = true;
        }
        Skip(count);
    }

    // The count bytes at the cursor as section, moving past them; false, with nothing moved or
    // marked, when fewer than count remain.
    bool Take(uint64_t count, std::span<const uint8_t>& section) {
        if (count > Remaining())
            return false;
        section =
            m_bytes.subspan(size_t(std::min<uint64_t>(m_position, m_bytes.size())), size_t(count));
        m_position += count;
        return true;
    }

private:
    static uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
        return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max()
                                                            : a + b;
    }

    template <typename T> T Next() {
        const T value = Load<T>(m_position);
        Skip(sizeof(T));
        return value;
    }

    template <typename T> T Load(uint64_t offset) {
        if (Contains(offset, sizeof(T))) {
            const uint8_t* at = m_bytes.data() + offset;
            if constexpr (std::endian::native == std::endian::little) {
                T value;
                std::memcpy(&value, at, sizeof value);
                return value;
            } else {
                T value = 0;
                for (size_t i = 0; i < sizeof(T); ++i)
                    value = T(value | T(at[i]) << (8 * i));
                return value;
            }
        }
        return T(LoadPartial(offset, sizeof(T)));
    }

    // The width-byte value at offset with the bytes past the end taken as zero.
    uint32_t LoadPartial(uint64_t offset, size_t width) {
        m_overran = true;
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i) {
            if (offset < m_bytes.size() && i < m_bytes.size() - offset)
                value |= uint32_t(m_bytes[size_t(offset + i)]) << (8 * i);
        }
        return value;
    }

    std::span<const uint8_t> m_bytes;
    uint64_t m_position = 0;
    bool m_overran = false;
};

// Little-endian writes: appended to a byte vector it does not own, or stored in place.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : m_out(out) {}

    void U8(uint8_t value) { m_out.push_back(value); }
    void U16(uint16_t value) { Append(value); }
    void U32(uint32_t value) { Append(value); }
    void I32(int32_t value) { Append(uint32_t(value)); }
    void Bytes(const void* data, size_t size) {
        const auto* from = static_cast<const uint8_t*>(data);
        m_out.insert(m_out.end(), from, from + size);
    }

    // Overwrites the bytes at offset, which must lie inside the vector with the value's width.
    void U16At(size_t offset, uint16_t value) { StoreU16(m_out.data() + offset, value); }
    void U32At(size_t offset, uint32_t value) { StoreU32(m_out.data() + offset, value); }
    void I32At(size_t offset, int32_t value) { StoreI32(m_out.data() + offset, value); }

    // Stores the value at to, which has room for its width.
    static void StoreU16(uint8_t* to, uint16_t value) { Store(to, value); }
    static void StoreU32(uint8_t* to, uint32_t value) { Store(to, value); }
    static void StoreI32(uint8_t* to, int32_t value) { Store(to, uint32_t(value)); }

private:
    template <typename T> static void Store(uint8_t* to, T value) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(to, &value, sizeof value);
        } else {
            for (size_t i = 0; i < sizeof(T); ++i)
                to[i] = uint8_t(value >> (8 * i));
        }
    }

    template <typename T> void Append(T value) {
        uint8_t bytes[sizeof(T)];
        Store(bytes, value);
        m_out.insert(m_out.end(), bytes, bytes + sizeof bytes);
    }

    std::vector<uint8_t>& m_out;
};

} // namespace t7
