// A TCP socket that sends and receives whole packets. Both ends of the time protocol stand on it.
// It lives on one I/O thread, and keeps itself alive while it has work pending.
#pragma once

#include "game/state/net/packet.h"

#include <asio/ip/tcp.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace game {

class PacketStream : public std::enable_shared_from_this<PacketStream> {
public:
    /// An exception from a packet handler breaks the stream.
    using PacketHandler = std::function<void(PacketStream&, const BASE_PACKET&)>;
    using BreakHandler = std::function<void(const std::string& reason)>;

    explicit PacketStream(asio::ip::tcp::socket socket);

    /// Receives until the stream breaks; `onBreak` is then called once.
    void start(PacketHandler onPacket, BreakHandler onBreak);
    void send(Opcode opcode, Bytes payload);

    /// Takes up the key for all later payloads. Throws if its size is impossible.
    void useKey(const SESSION_KEY& key);

    /// Closes the connection; `onBreak` is called with the reason, unless the stream broke before.
    void close(const std::string& reason) { breakOff(reason); }

private:
    void receive();
    void OnRecv(const asio::error_code& error, std::size_t count);
    void sendFront();
    void OnSent(const asio::error_code& error);
    void breakOff(const std::string& reason);

    static constexpr std::size_t BUFFER_SIZE = 2048;

    asio::ip::tcp::socket m_Socket;
    SessionKey m_AESKey{};
    WireBytes<BUFFER_SIZE> m_block{};
    ByteBuffer m_received;
    std::deque<Bytes> m_unsent;
    PacketHandler m_onPacket;
    BreakHandler m_onBreak;
};

} // namespace game
