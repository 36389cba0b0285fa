#include "game/state/net/packet.h"

#include "engine/base/log.h"

#include <stdexcept>
#include <utility>

namespace game {
namespace {

constexpr std::size_t kFailedCipherSize = 100;

bool travelsPlain(Opcode opcode) {
    return opcode == Opcode::C_WORK_TOUCH || opcode == Opcode::S_WORK_ALLOW || opcode == Opcode::S_DPC_ALLOW ||
           opcode == Opcode::S_WORK_SEND_UPDATELIB;
}

} // namespace

BASE_PACKET CreateBasePacket(Bytes payload, Opcode opcode) {
    const auto size = static_cast<std::int32_t>(payload.size());
    return {.PacketLen = BASE_PACKET::GetHeadSize() + size,
            .OpCode = opcode,
            .ValidLen = size,
            .Overlay = std::move(payload)};
}

Bytes BasePacketToBytes(const BASE_PACKET& packet) {
    ByteBuffer buffer;
    buffer.write(packet.PacketLen);
    buffer.write(packet.PacketDecryptCRC);
    buffer.write(static_cast<std::int32_t>(packet.OpCode));
    buffer.write(packet.ValidLen);
    buffer.WriteBytes(packet.Overlay);
    return buffer.ToBytes();
}

Bytes AesEncrypt(ByteView plain, const SessionKey& key) {
    try {
        return aesEcbEncrypt(plain, key, AesPadding::Zeros);
    } catch (const std::exception& error) {
        engine::logError("AesEncrypt:{}", error.what());
        return Bytes(kFailedCipherSize);
    }
}

Bytes AesDecrypt(ByteView cipher, const SessionKey& key) {
    try {
        return aesEcbDecrypt(cipher, key, AesPadding::Zeros);
    } catch (const std::exception& error) {
        engine::logError("AesDecrypt:{}", error.what());
        return Bytes(kFailedCipherSize);
    }
}

Bytes encodePacket(Opcode opcode, Bytes payload, const SessionKey& key) {
    if (!travelsPlain(opcode)) {
        payload = AesEncrypt(payload, key);
    }
    return BasePacketToBytes(CreateBasePacket(std::move(payload), opcode));
}

enDecidePacketErrorCode DecidePacket(const ByteBuffer& received) {
    using enum enDecidePacketErrorCode;
    if (received.unread() < sizeof(std::int32_t)) {
        return ERROR_DATA_LESS_THAN_PACKETHEAD;
    }
    const std::int32_t length = received.GetPacketLength();
    if (length < BASE_PACKET::GetHeadSize() || length > MAXSINGLEPACKETSIZE) {
        return ERROR_PACKET_LEN_ERROR;
    }
    return std::cmp_less(received.unread(), length) ? ERROR_DATA_RECV_NOT_COMPLETE : PACKET_SUCCESS;
}

std::optional<BASE_PACKET> takePacket(ByteBuffer& received, const SessionKey& key) {
    const enDecidePacketErrorCode framing = DecidePacket(received);
    if (framing == enDecidePacketErrorCode::ERROR_PACKET_LEN_ERROR) {
        throw std::runtime_error(fmt::format("impossible packet length {}", received.GetPacketLength()));
    }
    if (framing != enDecidePacketErrorCode::PACKET_SUCCESS) {
        return std::nullopt;
    }

    BASE_PACKET packet;
    packet.PacketLen = received.ReadInt();
    packet.PacketDecryptCRC = received.ReadInt();
    packet.OpCode = static_cast<Opcode>(received.ReadInt());
    packet.ValidLen = received.ReadInt();
    const auto size = static_cast<std::size_t>(packet.PacketLen - BASE_PACKET::GetHeadSize());
    packet.Overlay = received.ReadBytes(size);
    received.dropRead();

    if (size > 0 && !travelsPlain(packet.OpCode)) {
        packet.Overlay = AesDecrypt(packet.Overlay, key);
        if (packet.Overlay.size() < size) {
            throw std::runtime_error("a payload cannot be decrypted");
        }
        packet.Overlay.resize(size);
    }
    return packet;
}

} // namespace game
