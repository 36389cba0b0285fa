/*
 * Tests the time protocol over real loopback sockets, from both ends. In the TimeClient tests the
 * test itself is the server: it accepts the connection, sends the key, then the verification, and
 * only after that do encrypted times count. The OurTimeServer tests put the real client and the
 * real server together and check outages, connection limits and a wrong password. The client works
 * in the background, so tests wait on takeReplies() or on blocking reads rather than on fixed
 * delays wherever they can.
 */
#include "game/state/net/game_socket.h"
#include "game/state/net/packet.h"
#include "game/state/net/time_server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <numeric>
#include <thread>

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto kPatience = 20s;
// With no interval between requests, tests count on one request at the login and one for each
// requestTime(), which keeps the byte counts predictable.
constexpr GameSocketTiming kQuickRetry{.betweenRequests = {}, .beforeReconnect = 5ms};
// The first number has four different bytes, so a wrong byte order would show in the greeting.
const TimeLogin kLogin{0x04030201, "anna", "secret", "login flag", "client text", "request flag"};

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Writes each number in four bytes, lowest first: 0x3001 becomes 01 30 00 00, and -1 becomes four
// bytes of ff.
Bytes integers(std::initializer_list<std::int32_t> values) {
    Bytes bytes;
    for (const std::int32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    return bytes;
}

// Fills up with zero bytes, so "anna" in a field of 32 is four letters and 28 zeros. A longer text
// would be cut.
Bytes field(std::string_view text, std::size_t size) {
    Bytes bytes(text.begin(), text.end());
    bytes.resize(size);
    return bytes;
}

// Listing the folder opens a descriptor too. It is counted every time, so comparing two counts
// still works.
std::size_t openDescriptors() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

/// A server that the test plays by hand, to a real client.
class TimeClient : public testing::Test {
protected:
    TimeClient() {
        std::iota(m_key.begin(), m_key.end(), 1);
        m_client.Main("127.0.0.1", m_acceptor.local_endpoint().port(), 1);
    }

    Bytes read(std::size_t size) {
        Bytes bytes(size);
        asio::read(m_peer, asio::buffer(bytes));
        return bytes;
    }

    void write(const Bytes& bytes) { asio::write(m_peer, asio::buffer(bytes)); }

    /// Waits for the client's next connection, and returns its greeting.
    Bytes accept() {
        // Assigning the new socket closes the connection held before.
        m_peer = m_acceptor.accept();
        m_peer.set_option(asio::ip::tcp::no_delay(true));
        return read(28);
    }

    Bytes allow(std::int32_t keySize = 32) const {
        // The key is sent in a field of 100 bytes whatever its size. The body is 4 + 100 = 104
        // bytes, and the 16 of the header make 120. `keySize` is only the size claimed, which lets
        // a test claim a wrong one.
        Bytes key(m_key.begin(), m_key.end());
        key.resize(100);
        return integers({120, 0, 0x3003, 104, keySize}) + key;
    }

    static Bytes verified() { return integers({16, 0, 0x3005, 0}); }

    Bytes timeReply(std::int32_t seconds) const {
        // Eleven numbers are 44 bytes, which encryption fills up to three blocks of 16, hence 48
        // and, with the header, 64. The 126 arrives as tm_year.
        return integers({64, 0, 0x3012, 48}) + AesEncrypt(integers({seconds, 0, 1, 2, 3, 4, 5, 126, 0, 0, 0}), m_key);
    }

    void logIn() {
        accept();
        write(allow() + verified());
        // Takes the login (512 bytes) and the first time request (336) off the stream, so that a
        // later read starts at a fresh packet.
        read(512 + 336);
    }

    /// The times that the client reports, up to and including `last`.
    std::vector<std::int64_t> timesUpTo(std::int64_t last) {
        std::vector<std::int64_t> times;
        while (times.empty() || times.back() != last) {
            const std::vector<TimedReply> replies = m_client.takeReplies(kPatience);
            // Nothing came within the patience. The list is returned as it is, so the test fails
            // on the comparison instead of hanging.
            if (replies.empty()) {
                break;
            }
            for (const TimedReply& timed : replies) {
                times.push_back(timed.reply.timenow);
            }
        }
        return times;
    }

    SessionKey m_key{};
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor{m_io, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::tcp::socket m_peer{m_io};
    // Declared last, so the client is destroyed first, while the sockets and the acceptor still
    // exist.
    GameSocket m_client{kLogin, kQuickRetry};
};

TEST_F(TimeClient, SendsExactlyTheAgreedBytes) {
    EXPECT_EQ(accept(), integers({28, 0, 0x3001, 12, 1, 3, 0x04030201}));

    // A short key replaces only the front of the all-zero one.
    write(allow(16));
    // Done only after sending: the packet carries all 32 bytes of the key, and the client has to
    // stop at the 16 that were claimed.
    std::fill(m_key.begin() + 16, m_key.end(), 0);
    EXPECT_EQ(read(16), integers({512, 0, 0x3004, 496}));
    // The fields add up to 496 bytes, exactly 31 blocks of 16, so the encrypted body is no longer
    // than the plain one.
    EXPECT_EQ(AesDecrypt(read(496), m_key), field("anna", 32) + field("secret", 32) + integers({10}) +
                                                field("login flag", 300) + Bytes(104) + field("client text", 16) +
                                                Bytes(8));

    write(verified());
    EXPECT_EQ(read(16), integers({336, 0, 0x3011, 320}));
    EXPECT_EQ(AesDecrypt(read(320), m_key), integers({12}) + field("request flag", 300) + integers({33, 5, 0, 0}));

    write(timeReply(1'800'000'000));
    const std::vector<TimedReply> replies = m_client.takeReplies(kPatience);
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].reply.timenow, 1'800'000'000);
    EXPECT_EQ(replies[0].reply.TimeStruct.tm_year, 126);
}

TEST_F(TimeClient, FramesSplitAndJoinedPackets) {
    logIn();
    for (const std::uint8_t byte : timeReply(1)) {
        write({byte});
        std::this_thread::sleep_for(200us);
    }
    // 16 + 4592 = 4608 bytes is the largest packet the client takes. Its type is unknown, so it
    // must be skipped whole for the time after it to be read.
    const Bytes largestUnknown = integers({4608, 0, 0x7777, 4592}) + Bytes(4592);
    write(timeReply(2) + largestUnknown + timeReply(3));
    EXPECT_THAT(timesUpTo(3), ElementsAre(1, 2, 3));
}

TEST_F(TimeClient, IgnoresRepliesOutOfOrderOrTooShort) {
    accept();
    // In order: a time and a verification before any key, a key packet too short to hold one, the
    // real key, a time before the verification, and the verification. Only the last key and the
    // last verification may have an effect.
    write(timeReply(1) + verified() + integers({20, 0, 0x3003, 4, 32}) + allow() + timeReply(2) + verified());
    // Byte 8 is the lowest byte of the packet type, 0x04 for the login's 0x3004.
    EXPECT_EQ(read(512)[8], 0x04) << "the login must be the first thing sent";
    read(336);

    // A second key would make the last reply unreadable.
    const Bytes otherKey = integers({120, 0, 0x3003, 104, 32}) + Bytes(100, 9);
    write(otherKey + verified() + integers({32, 0, 0x3012, 16}) + Bytes(16) + timeReply(3));
    EXPECT_THAT(timesUpTo(3), ElementsAre(3));
    // Nothing is left to read, so the repeated key and verification caused no second login or
    // request.
    EXPECT_EQ(m_peer.available(), 0U);
}

TEST_F(TimeClient, TimesEachReplyFromItsRequest) {
    constexpr auto kSlowness = 300ms;
    logIn();
    for (int request = 0; request < 2; ++request) {
        std::this_thread::sleep_for(kSlowness);
        m_client.requestTime();
        // Reading the request proves that it was sent before the next pause begins. The requests
        // thus lie at about 0, 300 and 600 ms, and the replies are all written after the last.
        read(336);
    }
    // The last reply was not asked for, and is timed from the last request.
    write(timeReply(1) + timeReply(2) + timeReply(3) + timeReply(4));
    std::vector<TimedReply> replies;
    while (replies.size() < 4) {
        const std::vector<TimedReply> more = m_client.takeReplies(kPatience);
        ASSERT_FALSE(more.empty());
        replies.insert(replies.end(), more.begin(), more.end());
    }
    EXPECT_GE(replies[0].roundTrip, 2 * kSlowness) << "asked at the login";
    EXPECT_GE(replies[1].roundTrip, kSlowness);
    EXPECT_LT(replies[2].roundTrip, replies[1].roundTrip);
    EXPECT_LT(replies[3].roundTrip, replies[1].roundTrip);
}

TEST_F(TimeClient, TimesAReplyHeldBackLongFromItsOwnRequest) {
    constexpr auto kHeldBack = 300ms;
    constexpr int kMostWaiting = 64;
    logIn();
    std::this_thread::sleep_for(kHeldBack);
    // A few at a time, as a burst would overrun the stream's queue of packets to send.
    for (int request = 0; request < 2 * kMostWaiting; ++request) {
        m_client.requestTime();
        if (request % 8 == 7) {
            std::this_thread::sleep_for(10ms);
        }
    }
    // The login's request was read already, so 63 more make the 64 that may wait for an answer,
    // although twice as many were asked for.
    read((kMostWaiting - 1) * 336);
    write(timeReply(1));
    const std::vector<TimedReply> replies = m_client.takeReplies(kPatience);
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_GE(replies[0].roundTrip, kHeldBack) << "it answers the request of the login, not a later one";

    m_client.requestTime();
    read(336);
    write(timeReply(2));
    EXPECT_THAT(timesUpTo(2), ElementsAre(2)) << "a server that answers again is asked again";
}

TEST_F(TimeClient, ReconnectsAfterABrokenStream) {
    // The size in the header is right, but 101 bytes are not a whole number of 16-byte blocks, so
    // no key can decrypt them.
    const Bytes undecryptable = integers({16 + 101, 0, 0x3012, 101}) + Bytes(101);
    // Sizes just outside the limits: 4609 is one more than the largest packet, 15 one less than a
    // header, and a key may claim neither 33 nor -1 bytes. Each gets a connection of its own, so
    // accept() also proves that the client came back.
    for (const Bytes& nonsense :
         {integers({4609}), integers({15}), integers({0}), integers({-1}), allow(33), allow(-1), undecryptable}) {
        accept();
        write(nonsense);
        EXPECT_THROW(read(1), asio::system_error) << "the client must hang up";
    }
    logIn();
    write(timeReply(4));
    EXPECT_THAT(timesUpTo(4), ElementsAre(4));
}

TEST_F(TimeClient, ForgetsHalfAPacketWhenTheServerVanishes) {
    logIn();
    // Twelve bytes of a header and then nothing. If the client kept them, the first packet of the
    // next connection would be read as their continuation.
    write(integers({64, 0, 0x3012}));
    m_peer.close();
    logIn();
    write(timeReply(5));
    EXPECT_THAT(timesUpTo(5), ElementsAre(5));
}

TEST(OurTimeServer, AnswersRepeatedRequestsAndIsFoundAgainAfterAnOutage) {
    std::atomic<std::int64_t> now = 1'798'761'600; // The first second of 2027.
    // Each answer is a second later than the one before, so a later reply must show a greater
    // time.
    auto server = std::make_unique<TimeServer>(kLogin, [&] { return now++; });
    const int port = server->port();
    GameSocket client(kLogin, {.betweenRequests = 2ms, .beforeReconnect = 5ms});
    client.Main(TimeServer::kHost, port, 1);
    client.Main(TimeServer::kHost, 1, 2); // Refused: it is already running.

    const SERV_REP_TIME first = client.takeReplies(kPatience).at(0).reply;
    EXPECT_EQ(first.TimeStruct.tm_year, 127);
    EXPECT_GT(client.takeReplies(kPatience).at(0).reply.timenow, first.timenow);

    server.reset();
    std::this_thread::sleep_for(50ms); // Several connects fail meanwhile.
    server = std::make_unique<TimeServer>(
        kLogin, [] { return 42; }, port);
    // Replies of the first server may still be queued, so they are passed over until the new one's
    // 42 arrives. If no reply comes at all, at(0) throws and ends the loop.
    while (client.takeReplies(kPatience).at(0).reply.timenow != 42) {
    }
    client.Quit();
    EXPECT_TRUE(client.takeReplies().empty());
}

TEST(OurTimeServer, HoldsFewConnectionsAndDropsTheSilentOnes) {
    constexpr int kMostClients = 4;
    constexpr std::size_t kSwarm = 40;
    const TimeServer server(kLogin, [] { return 42; }, 0, {.mostClients = kMostClients, .toLogIn = 50ms});
    GameSocket client(kLogin, {.betweenRequests = 2ms, .beforeReconnect = 5ms});
    client.Main(TimeServer::kHost, server.port(), 1);
    // Having had a reply, this client is logged in and holds its place before the swarm arrives.
    ASSERT_FALSE(client.takeReplies(kPatience).empty());

    // Other programs connect and say nothing. Each must see the server hang up, while no more than a few of them
    // hold a descriptor of the server at any moment.
    asio::io_context io;
    const asio::ip::tcp::socket firstOfTheLoop(io); // Its loop opens descriptors of its own.
    const std::size_t before = openDescriptors();
    std::vector<asio::ip::tcp::socket> swarm;
    std::size_t hungUp = 0;
    std::array<std::uint8_t, 1> byte{};
    for (std::size_t i = 0; i < kSwarm; ++i) {
        // The reference is good only for this round, as the next emplace_back() may move the
        // sockets elsewhere.
        asio::ip::tcp::socket& socket = swarm.emplace_back(io);
        socket.connect({asio::ip::make_address_v4(TimeServer::kHost), static_cast<std::uint16_t>(server.port())});
        socket.async_read_some(asio::buffer(byte), [&](const asio::error_code& error, std::size_t) {
            hungUp += error == asio::error::eof ? 1 : 0;
        });
    }
    std::size_t most = 0;
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         hungUp < kSwarm && std::chrono::steady_clock::now() < end;) {
        // Runs in short slices, so that the descriptors are counted again and again while the
        // server takes and drops connections.
        io.run_for(2ms);
        most = std::max(most, openDescriptors());
    }
    EXPECT_EQ(hungUp, kSwarm);
    // Both ends live in this process: the swarm's own 40 sockets are expected, and the server may
    // add at most 4.
    EXPECT_LE(most, before + kSwarm + kMostClients);
    EXPECT_FALSE(client.takeReplies(kPatience).empty()) << "the client that asks is still served";
}

TEST(OurTimeServer, TellsNothingToAWrongPassword) {
    const TimeServer server(kLogin, [] { return 42; });
    TimeLogin stranger = kLogin;
    stranger.password = "guess";
    GameSocket client(stranger, kQuickRetry);
    client.Main(TimeServer::kHost, server.port(), 1);
    // A passing run waits out the whole time, so it is kept far shorter than kPatience.
    EXPECT_TRUE(client.takeReplies(300ms).empty());
}

} // namespace
} // namespace game
