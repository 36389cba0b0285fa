// Fuzzes the framing of the time protocol. However a stream is cut into pieces, it must give the same packets.
#include "game/state/net/packet.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace game;

constexpr SessionKey kKey{1, 2, 3};

// The defaulted comparison covers both fields, so two readings agree only if they hold the same
// packets in the same order and either both broke or neither did.
struct Reading {
    std::vector<std::pair<Opcode, Bytes>> packets;
    bool broke = false;

    bool operator==(const Reading&) const = default;
};

// Packets taken before a throw stay in the result beside `broke`, which lets the caller compare
// how far each cutting got. `pieceSize` must not be zero, or `at` would never advance.
Reading readInPieces(ByteView stream, std::size_t pieceSize) {
    Reading reading;
    ByteBuffer received;
    try {
        for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
            // The last piece may be short: ten bytes cut by four arrive as 4, 4 and 2.
            received.WriteBytes(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
            while (const auto packet = takePacket(received, kKey)) {
                reading.packets.emplace_back(packet->OpCode, packet->Overlay);
            }
            // A peer must not be able to make the buffer grow without end.
            if (received.GetWriterLength() >= MAXSINGLEPACKETSIZE) {
                std::abort();
            }
        }
    } catch (const std::runtime_error&) {
        reading.broke = true;
    }
    return reading;
}

template <class Record>
void readAndWriteBack(ByteView payload) {
    if (const auto record = Bytes2Struct<Record>(payload)) {
        const Bytes written = Struct2Bytes(*record);
        // Only as many bytes as the record writes are compared, so padding behind it in the
        // payload does not count as a difference.
        if (!std::equal(written.begin(), written.end(), payload.begin())) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const ByteView stream(data + 1, size - 1);
    const Reading whole = readInPieces(stream, stream.size());
    // The first input byte picks the piece size and is not part of the stream: 0 gives pieces of 1
    // byte, 255 gives pieces of 256, and zero cannot occur.
    if (whole != readInPieces(stream, data[0] + 1U)) {
        std::abort();
    }

    for (const auto& [opcode, payload] : whole.packets) {
        readAndWriteBack<CLIENT_WORK_TOUCH>(payload);
        readAndWriteBack<SERV_WORK_ALLOW>(payload);
        readAndWriteBack<SERV_REP_TIME>(payload);
        const Reading echo = readInPieces(encodePacket(opcode, payload, kKey), MAXSINGLEPACKETSIZE);
        // The cipher pads a payload to whole blocks.
        const auto& [echoedOpcode, padded] = echo.packets.at(0);
        // The length is tested before the bytes, because std::equal reads `payload.size()` bytes
        // from `padded` without a bound of its own.
        if (echoedOpcode != opcode || padded.size() < payload.size() ||
            !std::equal(payload.begin(), payload.end(), padded.begin())) {
            std::abort();
        }
    }
    return 0;
}
