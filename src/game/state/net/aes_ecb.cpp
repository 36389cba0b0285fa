/*
 * Encrypts and decrypts whole buffers with AES-256 in ECB mode through OpenSSL's EVP interface.
 * Both public functions end in runAesEcb, which checks the key and reports failures as exceptions.
 * Zero padding is added here beforehand, because OpenSSL itself pads only in the PKCS#7 way.
 */
#include "game/state/net/aes_ecb.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

constexpr std::size_t kAesBlockSize = 16;

Bytes runAesEcb(ByteView input, ByteView key, AesPadding padding, bool encrypt) {
    if (key.size() != kAesKeySize) {
        throw std::invalid_argument("the key must be 32 bytes long");
    }
    // OpenSSL counts in int, and the spare block keeps the output's length within range too.
    if (input.size() > std::numeric_limits<int>::max() - kAesBlockSize) {
        throw std::length_error("too much data");
    }

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes output(input.size() + kAesBlockSize);
    int body = 0;
    int tail = 0;
    // The order matters, and the first failure skips the rest, including a context that could not
    // be made.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), padding == AesPadding::Pkcs7 ? 1 : 0) == 1 &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1;
    if (!done) {
        // OpenSSL keeps errors in a queue per thread, where a later caller could mistake them for
        // its own.
        ERR_clear_error();
        throw std::runtime_error(encrypt ? "encryption failed" : "the data is damaged or has another key");
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

Bytes aesEcbEncrypt(ByteView plain, ByteView key, AesPadding padding) {
    if (padding == AesPadding::Pkcs7) {
        return runAesEcb(plain, key, padding, true);
    }
    Bytes padded(plain.begin(), plain.end());
    // 5 bytes grow to 16, while 16 stay 16 and none stay none.
    padded.resize((padded.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize);
    return runAesEcb(padded, key, padding, true);
}

Bytes aesEcbDecrypt(ByteView cipher, ByteView key, AesPadding padding) {
    if (cipher.size() % kAesBlockSize != 0) {
        throw std::runtime_error("the data is not a whole number of blocks");
    }
    return runAesEcb(cipher, key, padding, false);
}

} // namespace game
