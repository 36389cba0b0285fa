#include "game/state/net/time_server.h"

#include "engine/base/log.h"
#include "game/state/net/packet_stream.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/chrono.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <map>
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
    Listener(const TimeLogin& login, Clock clock, int port, TimeServerLimits limits)
        : m_greeting(Struct2Bytes(login.greeting())), m_login(Struct2Bytes(login.login())),
          m_request(Struct2Bytes(login.timeRequest())), m_clock(std::move(clock)), m_limits(limits),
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
    /// Everything here belongs to the server's thread.
    struct Client {
        std::shared_ptr<PacketStream> stream;
        asio::steady_timer deadline;
    };

    void accept() {
        m_acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                // Most likely the process is out of descriptors: retrying at once would spin.
                m_retryTimer.expires_after(std::chrono::seconds(1));
                m_retryTimer.async_wait([this](const asio::error_code&) { accept(); });
                return;
            }
            serve(std::move(socket));
            // A full house takes no more descriptors: the next connection waits in the system's queue.
            m_acceptPaused = std::cmp_greater_equal(m_clients.size(), m_limits.mostClients);
            if (!m_acceptPaused) {
                accept();
            }
        });
    }

    void serve(asio::ip::tcp::socket socket) {
        const std::uint64_t id = m_nextClient++;
        Client& client =
            m_clients.emplace(id, Client{std::make_shared<PacketStream>(std::move(socket)), asio::steady_timer(m_io)})
                .first->second;
        waitFor(id, m_limits.toLogIn);
        client.stream->start(
            [this, id, expected = Opcode::C_WORK_TOUCH](PacketStream& stream, const BASE_PACKET& packet) mutable {
                if (packet.OpCode != expected) {
                    throw std::runtime_error("a packet out of turn");
                }
                expected = answer(stream, packet);
                if (packet.OpCode == Opcode::C_WORK_GET_SRVTIME) {
                    waitFor(id, m_limits.longestSilence);
                }
            },
            [this, id](const std::string& reason) {
                engine::logDebug("Time server lost a client: {}", reason);
                leave(id);
            });
    }

    /// Drops the client unless it asks for the time within `patience`.
    void waitFor(std::uint64_t id, std::chrono::milliseconds patience) {
        const auto client = m_clients.find(id);
        if (client == m_clients.end()) {
            return;
        }
        client->second.deadline.expires_after(patience);
        client->second.deadline.async_wait([this, id](const asio::error_code& cancelled) {
            const auto client = m_clients.find(id);
            // An expiry may already be on its way when a request moves the deadline on.
            if (cancelled || client == m_clients.end() ||
                client->second.deadline.expiry() > asio::steady_timer::clock_type::now()) {
                return;
            }
            const std::shared_ptr<PacketStream> stream = client->second.stream;
            stream->close("it kept silent");
        });
    }

    void leave(std::uint64_t id) {
        m_clients.erase(id);
        if (std::exchange(m_acceptPaused, false)) {
            accept();
        }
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
    const TimeServerLimits m_limits;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    asio::steady_timer m_retryTimer{m_io};
    std::map<std::uint64_t, Client> m_clients;
    std::uint64_t m_nextClient = 0;
    bool m_acceptPaused = false;
    const int m_port;
    std::thread m_thread;
};

TimeServer::TimeServer(const TimeLogin& login, Clock clock, int port, TimeServerLimits limits)
    : m_listener(std::make_unique<Listener>(login, std::move(clock), port, limits)) {}

TimeServer::~TimeServer() = default;

bool TimeServer::canTell(std::int64_t unixSeconds) {
    try {
        makeTimeReply(unixSeconds);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int TimeServer::port() const {
    return m_listener->port();
}

} // namespace game
