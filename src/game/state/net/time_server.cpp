#include "game/state/net/time_server.h"

#include "engine/base/log.h"
#include "game/state/net/packet_stream.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/chrono.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace game {
namespace {

SERV_REP_TIME makeTimeReply(std::int64_t now) {
    const std::tm utc = fmt::gmtime(static_cast<std::time_t>(now));
    return {now,
            {utc.tm_sec, utc.tm_min, utc.tm_hour, utc.tm_mday, utc.tm_mon, utc.tm_year, utc.tm_wday, utc.tm_yday,
             utc.tm_isdst}};
}

SESSION_KEY makeSessionKey() {
    SESSION_KEY key{.AESKeySize = kAesKeySize};
    if (RAND_bytes(key.AESSessionKey.data(), key.AESKeySize) != 1) {
        throw std::runtime_error("no random bytes for a session key");
    }
    return key;
}

void expectPayload(const BASE_PACKET& packet, const Bytes& expected) {
    if (packet.Overlay.size() < expected.size() ||
        CRYPTO_memcmp(packet.Overlay.data(), expected.data(), expected.size()) != 0) {
        throw std::runtime_error("not one of our clients");
    }
}

} // namespace

class TimeServer::Listener {
public:
    Listener(const TimeLogin& login, Clock clock, int port)
        : m_greeting(Struct2Bytes(login.greeting())), m_login(Struct2Bytes(login.login())),
          m_request(Struct2Bytes(login.timeRequest())), m_clock(std::move(clock)),
          m_acceptor(m_io, {asio::ip::make_address_v4(kHost), static_cast<std::uint16_t>(port)}),
          m_port(m_acceptor.local_endpoint().port()) {
        accept();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~Listener() {
        m_io.stop();
        m_thread.join();
    }

    int port() const { return m_port; }

private:
    void accept() {
        m_acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                // Most likely the process is out of descriptors: retrying at once would spin.
                m_retryTimer.expires_after(std::chrono::seconds(1));
                m_retryTimer.async_wait([this](const asio::error_code&) { accept(); });
                return;
            }
            serve(std::move(socket));
            accept();
        });
    }

    void serve(asio::ip::tcp::socket socket) {
        std::make_shared<PacketStream>(std::move(socket))
            ->start(
                [this, expected = Opcode::C_WORK_TOUCH](PacketStream& stream, const BASE_PACKET& packet) mutable {
                    if (packet.OpCode != expected) {
                        throw std::runtime_error("a packet out of turn");
                    }
                    expected = answer(stream, packet);
                },
                [](const std::string& reason) { engine::logDebug("Time server lost a client: {}", reason); });
    }

    /// Returns what the client must send next.
    Opcode answer(PacketStream& stream, const BASE_PACKET& packet) {
        switch (packet.OpCode) {
        case Opcode::C_WORK_TOUCH: {
            expectPayload(packet, m_greeting);
            const SERV_WORK_ALLOW allow{makeSessionKey()};
            stream.useKey(allow.key);
            stream.send(Opcode::S_WORK_ALLOW, Struct2Bytes(allow));
            return Opcode::C_WORK_VERIFY;
        }
        case Opcode::C_WORK_VERIFY:
            expectPayload(packet, m_login);
            stream.send(Opcode::S_WORK_REP_VERIFY_OK, {});
            return Opcode::C_WORK_GET_SRVTIME;
        default:
            expectPayload(packet, m_request);
            stream.send(Opcode::S_WORK_REP_SRVTIME, Struct2Bytes(makeTimeReply(m_clock())));
            return Opcode::C_WORK_GET_SRVTIME;
        }
    }

    const Bytes m_greeting;
    const Bytes m_login;
    const Bytes m_request;
    const Clock m_clock;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_retryTimer{m_io};
    const int m_port;
    std::thread m_thread;
};

TimeServer::TimeServer(const TimeLogin& login, Clock clock, int port)
    : m_listener(std::make_unique<Listener>(login, std::move(clock), port)) {}

TimeServer::~TimeServer() = default;

int TimeServer::port() const {
    return m_listener->port();
}

} // namespace game
