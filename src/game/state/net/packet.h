// Packets of the time protocol: records to bytes and back, the 16-byte header, the payload cipher
// and the framing of a TCP stream. Plain data handling, shared by the client and our server.
#pragma once

#include "game/state/net/aes_ecb.h"
#include "game/state/net/byte_buffer.h"
#include "game/state/net/wire_records.h"

#include <optional>

namespace game {

using SessionKey = WireBytes<kAesKeySize>;

inline constexpr std::int32_t MAXSINGLEPACKETSIZE = 4608;

struct BASE_PACKET {
    std::int32_t PacketLen = 0; ///< Header included.
    std::int32_t PacketDecryptCRC = 0;
    Opcode OpCode{};
    std::int32_t ValidLen = 0;
    Bytes Overlay; ///< The payload.

    static constexpr std::int32_t GetHeadSize() { return 16; }
};

enum class enDecidePacketErrorCode {
    PACKET_SUCCESS = 0,
    ERROR_DATA_LESS_THAN_PACKETHEAD = -10,
    ERROR_DATA_RECV_NOT_COMPLETE = -9,
    ERROR_PACKET_LEN_ERROR = -8, ///< The stream is out of step, and cannot recover.
};

/// Calls `leaf` for every integer of a record, in wire order.
template <class T>
void visitWireLeaves(T& value, auto&& leaf) {
    if constexpr (std::integral<T>) {
        leaf(value);
    } else if constexpr (requires { value.begin(); }) {
        for (auto& byte : value) {
            leaf(byte);
        }
    } else {
        value.layout([&](auto&... members) { (visitWireLeaves(members, leaf), ...); });
    }
}

template <class Record>
Bytes Struct2Bytes(Record record) {
    ByteBuffer buffer;
    visitWireLeaves(record, [&](auto leaf) { buffer.write(leaf); });
    return buffer.ToBytes();
}

/// Nothing if the bytes are too few for the record.
template <class Record>
std::optional<Record> Bytes2Struct(ByteView bytes) {
    Record record;
    if (bytes.size() < Struct2Bytes(record).size()) {
        return std::nullopt;
    }
    ByteBuffer buffer(bytes);
    visitWireLeaves(record, [&]<class T>(T& leaf) { leaf = buffer.read<T>(); });
    return record;
}

BASE_PACKET CreateBasePacket(Bytes payload, Opcode opcode);
Bytes BasePacketToBytes(const BASE_PACKET& packet);

/// On failure these log the reason and give 100 zero bytes.
Bytes AesEncrypt(ByteView plain, const SessionKey& key);
Bytes AesDecrypt(ByteView cipher, const SessionKey& key);

/// A packet ready to send, its payload encrypted if its opcode calls for that.
Bytes encodePacket(Opcode opcode, Bytes payload, const SessionKey& key);

/// Whether a whole packet stands at the front of the received bytes.
enDecidePacketErrorCode DecidePacket(const ByteBuffer& received);

/// Takes the front packet, decrypted, or nothing while it is incomplete.
/// Throws if the stream is broken, after which the connection must be dropped.
std::optional<BASE_PACKET> takePacket(ByteBuffer& received, const SessionKey& key);

} // namespace game
