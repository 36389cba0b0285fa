/*
 * Keeps a connection to one time server on a thread of its own and collects the server's replies
 * for the game. The thread runs an asio loop in which each finished operation starts the next:
 * resolve, connect, greeting, key, login, then repeated time requests. Any failure ends in
 * Reconnect, which waits and begins again at the resolve. Other threads reach the connection by
 * posting a request, by taking replies from the locked inbox, or by stopping it.
 */
#include "game/state/net/game_socket.h"

#include "engine/base/log.h"
#include "game/state/net/packet_stream.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace game {

/// Everything but the inbox belongs to the connection's thread once that has started.
class GameSocket::Connection {
public:
    // The three records are turned into bytes once, since every new connection sends the same
    // ones.
    Connection(const TimeLogin& login, GameSocketTiming timing)
        : m_greeting(Struct2Bytes(login.greeting())), m_login(Struct2Bytes(login.login())),
          m_request(Struct2Bytes(login.timeRequest())), m_timing(timing) {}

    ~Connection() { stop(); }

    /// False if it was started before.
    bool start(const std::string& host, int port, int serverIndex) {
        // The flag is never cleared, so one Connection can be started a single time, even after
        // stop().
        if (std::exchange(m_started, true)) {
            return false;
        }
        // Written before the thread exists, so the thread can read them without a lock.
        m_strSrvIP = host;
        m_iSrvPort = port;
        m_iSrvIDX = serverIndex;
        m_thread = std::thread([this] {
            // The loop returns as soon as it has nothing to wait for, so the first lookup must be
            // queued before run().
            SocketThread();
            m_io.run();
        });
        return true;
    }

    void stop() {
        // A stop that comes before run() still counts, because the context stays stopped. The join
        // makes sure that no handler is using the stream when it is released.
        m_io.stop();
        if (m_thread.joinable()) {
            m_thread.join();
        }
        m_stream.reset();
    }

    void requestSoon() {
        // Posted, so that the phase and the list of requests are touched by the connection's
        // thread alone. A request that arrives before login is dropped, not kept for later.
        asio::post(m_io, [this] { sendRequest(); });
    }

    std::vector<TimedReply> takeReplies(std::chrono::milliseconds patience) {
        std::unique_lock lock(m_inboxMutex);
        if (patience.count() > 0) {
            // The wait gives up the lock, so deliver() can fill the inbox meanwhile. Replies that
            // are already there end it at once; without patience the inbox is taken as it is.
            m_inboxFilled.wait_for(lock, patience, [this] { return !m_inbox.empty(); });
        }
        return std::exchange(m_inbox, {});
    }

private:
    // Each phase accepts one kind of packet, and Offline accepts none.
    enum class Phase { Offline, AwaitingKey, AwaitingLogin, LoggedIn };

    /// Replies pile up while no frames run; only the latest matter.
    static constexpr std::size_t kInboxCapacity = 64;
    /// A server that takes requests and never answers them is not asked more. Forgetting the oldest request instead
    /// would time a reply that the network held back from a later one, and believe it fresh.
    static constexpr std::size_t kMostUnanswered = 64;

    static std::size_t threadName() { return std::hash<std::thread::id>()(std::this_thread::get_id()); }

    void SocketThread() {
        engine::logDebug("网络线程{}开启，{} : {} , ThreadID:{}", m_iSrvIDX, m_strSrvIP, m_iSrvPort, threadName());
        // This only starts the lookup and returns. Reconnect comes back here, so each attempt
        // resolves the host anew, for IPv4 addresses.
        m_resolver.async_resolve(
            asio::ip::tcp::v4(), m_strSrvIP, std::to_string(m_iSrvPort),
            [this](const asio::error_code& error, const asio::ip::tcp::resolver::results_type& addresses) {
                if (error) {
                    Reconnect(error.message());
                    return;
                }
                asio::async_connect(m_connecting, addresses,
                                    [this](const asio::error_code& result, const auto&) { OnConnect(result); });
            });
    }

    void OnConnect(const asio::error_code& error) {
        if (error) {
            Reconnect(error.message());
            return;
        }
        m_phase = Phase::AwaitingKey;
        // The moved-from socket is left as if newly made on the same loop, ready for the next
        // attempt.
        m_stream = std::make_shared<PacketStream>(std::move(m_connecting));
        m_stream->start(
            [this](PacketStream& stream, const BASE_PACKET& packet) { RespondClientNotify(stream, packet); },
            [this](const std::string& reason) { Reconnect(reason); });
        m_stream->send(Opcode::C_WORK_TOUCH, m_greeting);
    }

    /// A packet out of turn is ignored, like an unknown one or one too short for its record.
    void RespondClientNotify(PacketStream& stream, const BASE_PACKET& packet) {
        if (packet.OpCode == Opcode::S_WORK_ALLOW && m_phase == Phase::AwaitingKey) {
            if (const auto allow = Bytes2Struct<SERV_WORK_ALLOW>(packet.Overlay)) {
                stream.useKey(allow->key);
                m_phase = Phase::AwaitingLogin;
                stream.send(Opcode::C_WORK_VERIFY, m_login);
            }
        } else if (packet.OpCode == Opcode::S_WORK_REP_VERIFY_OK && m_phase == Phase::AwaitingLogin) {
            m_phase = Phase::LoggedIn;
            requestRepeatedly();
        } else if (packet.OpCode == Opcode::S_WORK_REP_SRVTIME && m_phase == Phase::LoggedIn) {
            // The server answers in the order asked. A reply beyond those asked for is timed from the last request;
            // only that server's own reading can suffer from it.
            if (!m_unanswered.empty()) {
                // Removed even if the record below proves too short, so that later replies still
                // pair with their own requests. For requests sent at 0 and 10 seconds, replies at
                // 11 and 12 are timed at 11 and 2 seconds.
                m_lastAskedAt = m_unanswered.front();
                m_unanswered.pop_front();
            }
            if (const auto reply = Bytes2Struct<SERV_REP_TIME>(packet.Overlay)) {
                // The steady clock keeps the measured time free of changes to the system's date.
                deliver({*reply, std::chrono::steady_clock::now() - m_lastAskedAt});
            }
        }
    }

    void sendRequest() {
        // Once 64 requests are open, new ones are skipped until a reply arrives or the connection
        // is renewed.
        if (m_phase == Phase::LoggedIn && m_unanswered.size() < kMostUnanswered) {
            m_unanswered.push_back(std::chrono::steady_clock::now());
            m_lastAskedAt = m_unanswered.back();
            m_stream->send(Opcode::C_WORK_GET_SRVTIME, m_request);
        }
    }

    void requestRepeatedly() {
        sendRequest();
        // With an interval of zero, login triggers one request and further ones come from
        // requestSoon(). The phase is checked because cancelling a timer does not recall a handler
        // that is already queued; such a handler ends here.
        if (m_phase != Phase::LoggedIn || m_timing.betweenRequests.count() == 0) {
            return;
        }
        m_requestTimer.expires_after(m_timing.betweenRequests);
        m_requestTimer.async_wait([this](const asio::error_code& cancelled) {
            if (!cancelled) {
                requestRepeatedly();
            }
        });
    }

    void deliver(const TimedReply& timed) {
        const SERV_REP_TIME& reply = timed.reply;
        const TimeM& time = reply.TimeStruct;
        // Years count from 1900 and months from 0, so 124 and 0 are logged as 2024 and 1. The
        // wider type keeps the sums from overflowing, whatever the server sent.
        engine::logDebug("{} {}:{},Idx{}--> {}年{}月{}日 {}:{}:{}, ThreadID:{}", reply.timenow, m_strSrvIP, m_iSrvPort,
                         m_iSrvIDX, std::int64_t{time.tm_year} + 1900, std::int64_t{time.tm_mon} + 1, time.tm_mday,
                         time.tm_hour, time.tm_min, time.tm_sec, threadName());
        const std::lock_guard lock(m_inboxMutex);
        // A full inbox gives up its oldest reply to make room for the new one.
        if (m_inbox.size() == kInboxCapacity) {
            m_inbox.erase(m_inbox.begin());
        }
        m_inbox.push_back(timed);
        m_inboxFilled.notify_one();
    }

    void Reconnect(const std::string& reason) {
        // A server that stays unreachable would otherwise fill the log.
        const bool isNews = std::exchange(m_lastFailure, reason) != reason || m_phase == Phase::LoggedIn;
        engine::logAt(isNews ? engine::LogLevel::Warning : engine::LogLevel::Debug, "Srv{} {} In Reconnect...",
                      m_iSrvIDX, reason);
        m_phase = Phase::Offline;
        // Requests of the lost connection will get no reply, and keeping them would pair their
        // times with replies on the next one.
        m_unanswered.clear();
        m_requestTimer.cancel();
        // Setting the expiry cancels a wait that is still pending, so two failures close together
        // lead to one attempt. The old stream is kept until OnConnect replaces it, as this may be
        // running inside its callback.
        m_reconnectTimer.expires_after(m_timing.beforeReconnect);
        m_reconnectTimer.async_wait([this](const asio::error_code& cancelled) {
            if (!cancelled) {
                SocketThread();
            }
        });
    }

    const Bytes m_greeting;
    const Bytes m_login;
    const Bytes m_request;
    const GameSocketTiming m_timing;
    std::string m_strSrvIP;
    int m_iSrvPort = 0;
    int m_iSrvIDX = 0;
    bool m_started = false;
    Phase m_phase = Phase::Offline;
    std::string m_lastFailure;
    /// When each request that awaits its reply went out, oldest first.
    std::deque<std::chrono::steady_clock::time_point> m_unanswered;
    std::chrono::steady_clock::time_point m_lastAskedAt;

    // Declared before the resolver, socket, timers and stream, and so destroyed after them, since
    // they work on this loop.
    asio::io_context m_io;
    asio::ip::tcp::resolver m_resolver{m_io};
    asio::ip::tcp::socket m_connecting{m_io};
    asio::steady_timer m_requestTimer{m_io};
    asio::steady_timer m_reconnectTimer{m_io};
    std::shared_ptr<PacketStream> m_stream;
    std::thread m_thread;

    std::mutex m_inboxMutex;
    std::condition_variable m_inboxFilled;
    std::vector<TimedReply> m_inbox;
};

GameSocket::GameSocket(const TimeLogin& login, GameSocketTiming timing)
    : m_connection(std::make_unique<Connection>(login, timing)) {}

// Defined here because the unique_ptr needs the complete Connection to delete it.
GameSocket::~GameSocket() = default;

void GameSocket::Main(const std::string& host, int port, int serverIndex) {
    if (m_connection && !m_connection->start(host, port, serverIndex)) {
        engine::logError("网络线程重入！请检查错误！");
    }
}

void GameSocket::GetSrv2(const std::string& host, int port, int serverIndex) {
    // Shares its connection with Main, so only the first call of either one starts it.
    if (m_connection && !m_connection->start(host, port, serverIndex)) {
        engine::logError("GetSrv2 线程重入！请检查错误！");
    }
}

void GameSocket::Quit() {
    // Blocks until the thread has ended. After this the other methods find no connection and do
    // nothing.
    m_connection.reset();
}

void GameSocket::requestTime() {
    if (m_connection) {
        m_connection->requestSoon();
    }
}

std::vector<TimedReply> GameSocket::takeReplies(std::chrono::milliseconds patience) {
    // After Quit this returns an empty list at once, however long the patience.
    return m_connection ? m_connection->takeReplies(patience) : std::vector<TimedReply>{};
}

} // namespace game
