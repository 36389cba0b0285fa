/*
 * Carries a save between its struct and its file. Writing serializes to JSON, checks the size that
 * the file would have, encrypts, encodes as Base64 and replaces the file; reading runs the same
 * steps backwards, without the size check. Both directions take the key from the settings at each
 * call, so a file opens only under the key it was written with. The size limit is one value shared
 * by the whole process.
 */
#include "game/state/save/json_saver.h"

#include "engine/base/durable_file.h"
#include "game/state/net/aes_ecb.h"
#include "game/state/state_settings.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kCipherBlock = 16;

// Can be lowered and raised again, but `setLargestFile` never lets it pass the engine's own limit.
std::uintmax_t largestSaveFile = engine::kLargestFile;

Bytes bytesOfText(std::string_view text) {
    return {text.begin(), text.end()};
}

int checkedBase64Size(std::size_t size) {
    // OpenSSL takes and returns lengths as int, and Base64 grows by a third: 1,073,741,823 bytes,
    // the most let through, become 1,431,655,764 characters, which still fit.
    if (size > std::numeric_limits<int>::max() / 2) {
        throw std::length_error("the save is too large");
    }
    return static_cast<int>(size);
}

std::string encodeBase64(const Bytes& bytes) {
    // Each started group of 3 bytes takes 4 characters, and the extra byte holds the NUL that
    // EVP_EncodeBlock appends: 32 bytes need 44 + 1. The returned length leaves the NUL out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), checkedBase64Size(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes decodeBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    if (!context) {
        throw std::bad_alloc();
    }
    EVP_DecodeInit(context.get());
    const Bytes input = bytesOfText(text);
    Bytes bytes(input.size() + 1);
    int body = 0;
    int tail = 0;
    // Only a negative result is an error, since EVP_DecodeUpdate returns 0 when it has met the end
    // of the data. The two lengths together leave out the bytes that `=` stands in for, so the
    // cipher text comes back at its exact size.
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &body, input.data(), checkedBase64Size(input.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) < 0) {
        throw std::runtime_error("the text is not Base64");
    }
    bytes.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return bytes;
}

std::string decodeDocument(std::string_view fileBytes) {
    // The mark's three bytes are not Base64 characters, and the decoder would reject the text if
    // they stayed.
    return JsonSaver::RijndaelDecrypt(
        fileBytes.substr(fileBytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0), saveKeySetting());
}

} // namespace

void JsonSaver::SetData(const std::string& fileName, const Savedata& save) {
    writeDocument(fileName, SerializeObject(save));
}

Savedata JsonSaver::GetData(const std::string& fileName) {
    return decodeSave(engine::readWholeFile(fileName));
}

Savedata JsonSaver::decodeSave(std::string_view fileBytes, SaveMends* mends) {
    return DeserializeObject(decodeDocument(fileBytes), mends);
}

std::uintmax_t JsonSaver::fileSizeOf(std::size_t documentBytes) {
    // PKCS7 always pads, by a whole block when the text fills its last one.
    const std::uintmax_t cipher = (documentBytes / kCipherBlock + 1) * kCipherBlock;
    // A document of 100 bytes is padded to 112, which Base64 turns into 152 characters; one of 96
    // bytes gives the same, because of the extra block.
    return (cipher + 2) / 3 * 4;
}

std::uintmax_t JsonSaver::largestFile() {
    return largestSaveFile;
}

void JsonSaver::setLargestFile(std::uintmax_t bytes) {
    largestSaveFile = std::min(bytes, engine::kLargestFile);
}

void JsonSaver::expectWritable(std::size_t documentBytes) {
    // Works from the length alone, so a caller can ask before anything is encrypted. A file of
    // exactly the limit passes.
    if (const std::uintmax_t size = fileSizeOf(documentBytes); size > largestSaveFile) {
        throw std::length_error(fmt::format("the save would be written as {:.1f} MiB, more than the {:.1f} MiB that "
                                            "the game reads back",
                                            static_cast<double>(size) / (1 << 20),
                                            static_cast<double>(largestSaveFile) / (1 << 20)));
    }
}

void JsonSaver::writeDocument(const std::string& fileName, std::string_view json) {
    // Checked first, so that a save that is too large throws while the existing file is still
    // untouched.
    expectWritable(json.size());
    CreateFile(fileName, RijndaelEncrypt(json, saveKeySetting()));
}

std::string JsonSaver::readDocument(const std::string& fileName) {
    return decodeDocument(engine::readWholeFile(fileName));
}

std::string JsonSaver::RijndaelEncrypt(std::string_view text, std::string_view key) {
    return encodeBase64(aesEcbEncrypt(bytesOfText(text), bytesOfText(key), AesPadding::Pkcs7));
}

std::string JsonSaver::RijndaelDecrypt(std::string_view base64, std::string_view key) {
    const Bytes plain = aesEcbDecrypt(decodeBase64(base64), bytesOfText(key), AesPadding::Pkcs7);
    return {plain.begin(), plain.end()};
}

bool JsonSaver::IsFileExists(const std::string& fileName) {
    // False for a folder or an absent path, but a path whose status cannot be read throws
    // `filesystem_error`.
    return std::filesystem::is_regular_file(fileName);
}

bool JsonSaver::IsDirectoryExists(const std::string& fileName) {
    return std::filesystem::is_directory(fileName);
}

void JsonSaver::CreateFile(const std::string& fileName, std::string_view content) {
    engine::replaceFile(fileName, content);
}

void JsonSaver::CreateDirectory(const std::string& fileName) {
    // Makes missing parents too, and a folder that already exists is no error.
    std::filesystem::create_directories(fileName);
}

} // namespace game
