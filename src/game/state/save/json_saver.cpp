#include "game/state/save/json_saver.h"

#include "engine/base/durable_file.h"
#include "game/state/net/aes_ecb.h"
#include "game/state/state_settings.h"

#include <openssl/evp.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Bytes bytesOfText(std::string_view text) {
    return {text.begin(), text.end()};
}

int checkedBase64Size(std::size_t size) {
    if (size > std::numeric_limits<int>::max() / 2) {
        throw std::length_error("the save is too large");
    }
    return static_cast<int>(size);
}

std::string encodeBase64(const Bytes& bytes) {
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
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &body, input.data(), checkedBase64Size(input.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) < 0) {
        throw std::runtime_error("the text is not Base64");
    }
    bytes.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return bytes;
}

std::string decodeDocument(std::string_view fileBytes) {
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

void JsonSaver::writeDocument(const std::string& fileName, std::string_view json) {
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
    return std::filesystem::is_regular_file(fileName);
}

bool JsonSaver::IsDirectoryExists(const std::string& fileName) {
    return std::filesystem::is_directory(fileName);
}

void JsonSaver::CreateFile(const std::string& fileName, std::string_view content) {
    engine::replaceFile(fileName, content);
}

void JsonSaver::CreateDirectory(const std::string& fileName) {
    std::filesystem::create_directories(fileName);
}

} // namespace game
