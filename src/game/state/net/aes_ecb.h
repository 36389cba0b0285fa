// AES-256 in ECB mode, the cipher of both the save file and the time servers' packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kAesKeySize = 32;

enum class AesPadding {
    Pkcs7,
    Zeros, ///< Added up to a whole block, and left in place by decryption.
};

/// Both throw on a key of the wrong size; decryption also on partial blocks and bad padding.
Bytes aesEcbEncrypt(ByteView plain, ByteView key, AesPadding padding);
Bytes aesEcbDecrypt(ByteView cipher, ByteView key, AesPadding padding);

} // namespace game
