/*
 * Runs the table downloader against a small HTTP server on the loopback address, then checks which
 * files reached the data folder and which tables a reloaded battle uses. The server answers on its
 * own threads while the test drives the game frame by frame, so the folder and the request log are
 * guarded by a mutex and the overlap counters are atomic. The folder starts out empty, so
 * serveFrom() has to come before InitHttpGet().
 */
#include "game/unreleased/developer/http_get.h"

#include "engine/base/durable_file.h"
#include "engine/resources/content_error.h"
#include "game/config/hero_tables.h"
#include "game/config/table_reader.h"
#include "prototype_test.h"

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

namespace game {
namespace {

/// Serves the packaged tables under /tables, with a renamed first hero, one file missing and one cut short.
class TableServer {
public:
    static constexpr const char* kMissing = "/Monster_0.xml";
    static constexpr const char* kDropped = "/LvUpHero.xml";

    TableServer() : m_port(m_server.bind_to_any_port("127.0.0.1")) {
        m_server.Get("/tables(/.*)", [this](const httplib::Request& request, httplib::Response& reply) {
            // Counts this request in before it is answered. A count above 1 means that another one
            // is still in progress, and the flag then stays set because it is or-ed with its old
            // value.
            m_overlapped = ++m_running > 1 || m_overlapped;
            note(request.matches[1]);
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // Room for a second request to barge in.
            answer(request.matches[1], reply);
            --m_running;
        });
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits until the server runs, so that a test that ends early does not stop it before it
        // has started and then hang in join(). A failed bind gives no positive port and skips the
        // wait.
        while (m_port > 0 && !m_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~TableServer() {
        m_server.stop();
        m_thread.join();
    }

    void serveFrom(const std::string& folder) {
        const std::lock_guard lock(m_mutex);
        m_folder = folder;
    }
    std::string address() const { return fmt::format("http://127.0.0.1:{}/tables/", m_port); }
    bool overlapped() const { return m_overlapped; }
    std::vector<std::string> requests() {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void note(const std::string& file) {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(file);
    }

    void answer(const std::string& file, httplib::Response& reply) {
        const std::lock_guard lock(m_mutex);
        if (file == kMissing) {
            reply.status = 404;
        } else if (file == kDropped) {
            // Announces 1000 bytes, sends 5 and returns false, which makes httplib break off the
            // transfer. The client sees a body shorter than promised.
            reply.set_content_provider(1000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("<LvUp", 5);
                return false;
            });
        } else {
            reply.set_content(filledIn(engine::readWholeFile(m_folder + file), "<m_strName>", "<m_strName>New "),
                              "text/xml");
        }
    }

    // Must stay declared before m_port, whose initialiser binds this server.
    httplib::Server m_server;
    int m_port;
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_folder;
    std::vector<std::string> m_requests;
    std::atomic<int> m_running = 0;
    std::atomic<bool> m_overlapped = false;
};

using TableDownload = PrototypeTest;

TEST_F(TableDownload, FetchesTheListInOrderAndKeepsOnlyWholeFiles) {
    TableServer server;
    begin({}, {{"table_server", server.address()}});
    server.serveFrom(engine::resources().folder() + "/Tarn/Configs");
    const HttpGet& downloader = HttpGet::Instance();
    play("wait 0.5");
    // An address in the settings alone fetches nothing; the requests start with InitHttpGet().
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    HttpGet::InitHttpGet();
    while (!downloader.m_bAllDone || !downloader.m_bEnd) {
        driver().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 22U);
    EXPECT_EQ(requests, downloader.m_FileNameList);
    EXPECT_EQ(requests[0], "/Artifact/Artifact_400001.xml");
    EXPECT_EQ(requests[9], "/HeroSkill/Skill_101.xml");
    EXPECT_EQ(requests[21], "/SuitSkills.xml");
    EXPECT_FALSE(server.overlapped());
    // Of the 22 files requested, the missing and the dropped one are not recorded, which leaves
    // 20.
    EXPECT_EQ(TableDownloads::Instance().m_DictLoadName.size(), 20U);
    for (const std::string& file : requests) {
        const bool arrives = file != TableServer::kMissing && file != TableServer::kDropped;
        EXPECT_EQ(std::filesystem::exists(dataFolder() + file), arrives) << file;
    }

    // The next battle loads the copies, and the packaged tables where there are none.
    engine::world().loadScene(kBattleScene);
    play("wait 0.5");
    EXPECT_THAT(CfgHeroDataCache::Instance().GetDataByHeroID(101).m_strName, testing::StartsWith("New "));
    // LvUpHero.xml was the dropped download, so a filled list can only come from the packaged
    // table.
    EXPECT_FALSE(CfgLvUpHero::Instance().m_LvUpHeroList.empty());
}

TEST_F(TableDownload, StaysOffWithoutAnAddress) {
    begin();
    EXPECT_THROW(HttpGet::InitHttpGet(), engine::ContentError);
    EXPECT_FALSE(TableDownloads::Instance().m_bHttpGetXml);
}

} // namespace
} // namespace game
