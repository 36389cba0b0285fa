/*
 * Fetches a fixed list of tables without holding up the frames. `InitHttpGet` resets the state and
 * switches the download on; `onUpdate` then calls `DoStart`, which starts a `GetText` routine once
 * the previous one has ended. Only the request itself runs on another thread; its reply is stored
 * and registered by the routine. A file that fails is logged and not tried again, and the queue
 * moves on.
 */
#include "game/unreleased/developer/http_get.h"

#include "engine/app/device.h"
#include "engine/base/durable_file.h"
#include "engine/engine.h"
#include "game/config/table_reader.h"
#include "services/service_settings.h"

#include <httplib.h>

#include <filesystem>
#include <future>

namespace game {
namespace {

constexpr int kHttpOk = 200;
constexpr int kFirstHttpError = 400;
constexpr std::chrono::seconds kServerPatience{5};

// Both loops include their last id, so this makes 7 + 2 + 8 + 5 = 22 paths.
std::vector<std::string> downloadList() {
    std::vector<std::string> files;
    for (int artifact = 400001; artifact <= 400007; ++artifact) {
        files.push_back(fmt::format("/Artifact/Artifact_{}.xml", artifact));
    }
    files.insert(files.end(), {"/Hero/Hero_0.xml", "/Monster_0.xml"});
    for (int hero = 101; hero <= 108; ++hero) {
        files.push_back(fmt::format("/HeroSkill/Skill_{}.xml", hero));
    }
    files.insert(files.end(),
                 {"/GemSkills.xml", "/LvUpHero.xml", "/LvUpMonster.xml", "/SuitEntry.xml", "/SuitSkills.xml"});
    return files;
}

std::string tableServerSetting() {
    std::string address = services::textSetting("table_server");
    while (address.ends_with('/')) {
        address.pop_back();
    }
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        engine::refuseSetting("table_server", "table_server must be an address such as http://host/folder");
    }
    return address;
}

/// Runs on a thread of its own, so it touches nothing of the game.
httplib::Result fetch(const std::string& url) {
    const std::size_t path = url.find('/', url.find("//") + 2);
    httplib::Client client(url.substr(0, path));
    client.set_connection_timeout(kServerPatience);
    client.set_read_timeout(kServerPatience);
    return client.Get(url.substr(path));
}

void keepCopy(const std::string& file, const std::string& body) {
    // Joined as text on purpose: `file` starts with a slash, and the path operator `/` would take
    // it as absolute and drop the data folder.
    const std::filesystem::path local = engine::device().dataFolder + file;
    engine::logInfo("检测目录：{}", local.parent_path().string());
    std::filesystem::create_directories(local.parent_path());
    engine::replaceFile(local, body);
    // Registered only after the file is in place, so a failed write leaves no entry. The key is
    // the bare file name, such as "Hero_0.xml", so names must differ across folders.
    TableDownloads::Instance().m_DictLoadName[local.filename()] = local;
}

void takeReply(const std::string& file, const httplib::Result& reply) {
    if (!reply) {
        engine::logError("{} was not downloaded: {}", file, httplib::to_string(reply.error()));
    } else if (reply->status >= kFirstHttpError) {
        engine::logError("{} was not downloaded: {} {}", file, reply->status, reply->reason);
    } else if (reply->status == kHttpOk) {
        keepCopy(file, reply->body);
    }
}

} // namespace

REGISTER_COMPONENT(HttpGet);

void HttpGet::InitHttpGet() {
    // Read before any state changes, because a refused address throws.
    std::string address = tableServerSetting();
    engine::logInfo("Downloading the tables");
    TableDownloads::Instance() = {.m_bHttpGetXml = true};

    HttpGet& downloader = Instance();
    engine::world().keepAcrossScenes(downloader.node());
    // Ends a routine left from an earlier call before its list and index are replaced.
    downloader.stopAllRoutines();
    downloader.m_address = std::move(address);
    downloader.m_FileNameList = downloadList();
    downloader.m_iIndex = 0;
    downloader.m_bAllDone = false;
}

void HttpGet::onUpdate() {
    if (TableDownloads::Instance().m_bHttpGetXml && !m_bAllDone) {
        DoStart();
    }
}

void HttpGet::DoStart() {
    // `m_bEnd` is still false before the first download, so index 0 is let through regardless;
    // otherwise nothing would ever start.
    if ((!m_bEnd && m_iIndex > 0) || m_iIndex >= m_FileNameList.size()) {
        return;
    }
    startRoutine(GetText(m_FileNameList[m_iIndex]));
    if (++m_iIndex == m_FileNameList.size()) {
        engine::logInfo("所有xml配置文件已经下载完毕！");
        m_bAllDone = true;
    }
}

// Takes the path by value, so the coroutine owns it across frames.
engine::Routine HttpGet::GetText(std::string FilePath) {
    m_bEnd = false;
    auto reply = std::async(std::launch::async, fetch, m_address + FilePath);
    // A wait of zero seconds only polls, so the game keeps drawing until the reply is there.
    while (reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await engine::nextFrame();
    }
    // `get` rethrows what the thread threw, and storing can throw as well. Both must be caught
    // here, or `m_bEnd` would stay false and the queue would stop at this file.
    try {
        takeReply(FilePath, reply.get());
    } catch (const std::exception& error) {
        engine::logError("{} was not stored: {}", FilePath, error.what());
    }
    m_bEnd = true;
}

} // namespace game
