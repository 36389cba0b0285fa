#include "game/state/net/packet_stream.h"

#include <asio/write.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {
namespace {

/// A peer that leaves this many packets unread has stopped listening.
constexpr std::size_t kMostUnsentPackets = 64;

} // namespace

PacketStream::PacketStream(asio::ip::tcp::socket socket) : m_Socket(std::move(socket)) {}

void PacketStream::start(PacketHandler onPacket, BreakHandler onBreak) {
    m_onPacket = std::move(onPacket);
    m_onBreak = std::move(onBreak);
    receive();
}

void PacketStream::useKey(const SESSION_KEY& key) {
    if (key.AESKeySize < 0 || std::cmp_greater(key.AESKeySize, m_AESKey.size())) {
        throw std::runtime_error(fmt::format("impossible key size {}", key.AESKeySize));
    }
    std::copy_n(key.AESSessionKey.begin(), key.AESKeySize, m_AESKey.begin());
}

void PacketStream::receive() {
    m_Socket.async_read_some(
        asio::buffer(m_block),
        [self = shared_from_this()](const asio::error_code& error, std::size_t count) { self->OnRecv(error, count); });
}

void PacketStream::OnRecv(const asio::error_code& error, std::size_t count) {
    if (error) {
        breakOff(fmt::format("连接断开！({})", error.message()));
        return;
    }
    try {
        m_received.WriteBytes(ByteView(m_block).first(count));
        while (m_Socket.is_open()) {
            const std::optional<BASE_PACKET> packet = takePacket(m_received, m_AESKey);
            if (!packet) {
                receive();
                return;
            }
            m_onPacket(*this, *packet);
        }
    } catch (const std::exception& failure) {
        breakOff(fmt::format("OnRecv: Error! {}", failure.what()));
    }
}

void PacketStream::send(Opcode opcode, Bytes payload) {
    if (m_unsent.size() >= kMostUnsentPackets) {
        breakOff("OnSent: Error! the peer does not read");
        return;
    }
    m_unsent.push_back(encodePacket(opcode, std::move(payload), m_AESKey));
    if (m_unsent.size() == 1) {
        sendFront();
    }
}

void PacketStream::sendFront() {
    asio::async_write(m_Socket, asio::buffer(m_unsent.front()),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) { self->OnSent(error); });
}

void PacketStream::OnSent(const asio::error_code& error) {
    if (error) {
        breakOff(fmt::format("OnSent: Error! {}", error.message()));
        return;
    }
    m_unsent.pop_front();
    if (!m_unsent.empty()) {
        sendFront();
    }
}

void PacketStream::breakOff(const std::string& reason) {
    if (!m_Socket.is_open()) {
        return;
    }
    asio::error_code ignored;
    m_Socket.close(ignored);
    m_onBreak(reason);
}

} // namespace game
