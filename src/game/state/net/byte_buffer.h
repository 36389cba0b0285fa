// A growable run of bytes: writes append to it, reads advance through it. Integers are little-endian.
#pragma once

#include "game/state/net/aes_ecb.h"

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <type_traits>

namespace game {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(ByteView data) : m_bytes(data.begin(), data.end()) {}

    void WriteBytes(ByteView data) { m_bytes.insert(m_bytes.end(), data.begin(), data.end()); }

    template <std::integral T>
    void write(T value) {
        const auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }

    template <std::integral T>
    T read() {
        const T value = peek<T>();
        m_position += sizeof(T);
        return value;
    }

    std::int32_t ReadInt() { return read<std::int32_t>(); }

    /// The next `count` bytes, or fewer when the data ends.
    Bytes ReadBytes(std::size_t count) {
        const ByteView taken = ByteView(m_bytes).subspan(m_position, std::min(count, unread()));
        m_position += taken.size();
        return {taken.begin(), taken.end()};
    }

    /// The next packet's length, which stays unread.
    std::int32_t GetPacketLength() const { return peek<std::int32_t>(); }

    std::size_t GetWriterLength() const { return m_bytes.size(); }
    std::size_t unread() const { return m_bytes.size() - m_position; }
    Bytes ToBytes() const { return m_bytes; }

    /// Frees what has been read, so that a long-lived buffer stays small.
    void dropRead() {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
        m_position = 0;
    }

private:
    template <std::integral T>
    T peek() const {
        if (unread() < sizeof(T)) {
            throw std::out_of_range("read past the end of a packet");
        }
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits |= std::uint64_t{m_bytes[m_position + i]} << (8 * i);
        }
        return static_cast<T>(bits);
    }

    Bytes m_bytes;
    std::size_t m_position = 0;
};

} // namespace game
