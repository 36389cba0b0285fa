/*
 * Runs the game's state managers in an `engine::World` of their own, on the shipped tables and a
 * scratch data folder. `start` builds that world anew. `startFrom` first puts a save where the
 * next start finds it, and `document` reads the state back as JSON. `playToLateGame` works on the
 * managers' global instances, so a world has to be running before it or `document` is called.
 */
#include "support/state_rig.h"

#include "engine/app/device.h"
#include "engine/base/durable_file.h"
#include "engine/resources/resources.h"
#include "game/config/gear_tables.h"
#include "game/config/language/language_manager.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"
#include "game/state/save/json_saver.h"
#include "game/state/time/free_chets_cool_down.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {
namespace {

// Fills holes 1 to 6 with gear and gems whose ids derive from the hero's: hero 101 gets gear
// 101001 to 101006 and gem 1116 (1111 + 101 % 6) six times. The level's properties are worked out
// last, once stars, gems and skills are set.
void growToLateGame(game::HeroData& hero, int level) {
    using namespace game;
    HeroMoreData& stats = hero.m_HeroData;
    stats.m_iHeroUnLock = 1;
    stats.m_iStarLv = 3;
    hero.m_StarLvMul = stats.starMultiplier(stats.m_iStarLv);
    for (int hole = 1; hole <= 6; ++hole) {
        GameDateManager::Instance().AddHerpEquiment(hero.id() * 1000 + hole, hole);
        GameDateManager::Instance().AddHeroGem(1111 + hero.id() % 6, hole);
        // The new gem is taken from the back of the bag, so nothing may be added in between. `gem`
        // is a copy of the pointer, which stays valid when the bag gives the gem up.
        const auto gem = hero.m_GemList.emplace_back(playerCache().m_GemBagList.back());
        GameDateManager::Instance().RecycleGem(gem);
        gem->m_iGemNum = hole;
        Util::addGemTo(*gem, hero.m_GemPropSum);
    }
    hero.GetGemSuitProp();
    hero.m_HalidonSkillList.push_back(std::make_shared<SpeSkillData>(SpeSkillData{50003, 2, 0}));
    hero.m_RuneSkillList.push_back(std::make_shared<SpeSkillData>(SpeSkillData{59900 + hero.id(), 1, 1}));
    Util::GetCurLvProp(hero, level);
}

} // namespace

void ScratchFolder::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path() + "/" + name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content can be read back as
    // soon as `write` returns.
    std::ofstream(file, std::ios::binary) << content;
}

std::string ScratchFolder::read(const std::string& name) const {
    return engine::readWholeFile(path() + "/" + name);
}

bool ScratchFolder::has(const std::string& name) const {
    return std::filesystem::exists(path() + "/" + name);
}

std::string shippedContentFolder() {
    // Resolves the running binary and climbs two levels: /x/bin/tests gives
    // /x/share/fivefold/content.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/fivefold/content";
}

void StateRig::start() {
    // Assignment alone would build the new world while the old one still lived.
    m_world.reset();
    m_world = std::make_unique<engine::World>(engine::WorldOptions{.contentFolder = shippedContentFolder()});
    // Folder, locale and settings are set before any component is added, so that none starts with
    // other values.
    engine::device().dataFolder = data.path();
    engine::device().locale = locale;
    engine::device().settings = engine::resources().text("settings");

    engine::Node& node = m_world->createNode("State");
    node.add<game::TaskManager>();
    node.add<game::AchievementManager>();
    node.add<game::StoreDataManager>();
    node.add<game::LanguageManager>();
    node.add<game::FreeChetsCoolDown>();
    node.add<game::GameDateManager>();
}

void StateRig::startFrom(const nlohmann::ordered_json& save) {
    // The first start points the device at this rig's folder, which must happen before `savePath`
    // is asked where to write.
    if (!m_world) {
        start();
    }
    game::JsonSaver::writeDocument(game::GameDateManager::savePath(), save.dump());
    start();
}

nlohmann::ordered_json StateRig::document() {
    return nlohmann::ordered_json::parse(game::GameDateManager::Instance().saveDocument());
}

// Expects a freshly started game, because the party is appended to the list of fighters.
void StateRig::playToLateGame(int bagGems) {
    using namespace game;
    GameDateManager& manager = GameDateManager::Instance();
    PlayerCache& state = manager.m_playerCache;
    for (const auto& hero : state.m_AllHeroList) {
        growToLateGame(*hero, 300 + hero->id());
    }
    manager.InitHeroInfo();
    for (int slot = 0; slot < kPartySize; ++slot) {
        // Every second hero from 110 downwards: slot 0 takes 110, slot 1 takes 108, and their
        // saved positions count from 1.
        const auto hero = state.findHero(110 - 2 * slot);
        hero->m_HeroData.m_iHeroFight = 1;
        hero->m_HeroData.m_iIndexCount = slot + 1;
        state.m_FightHeroIndexList.push_back(hero->id());
    }
    for (int gem = 0; gem < bagGems; ++gem) {
        manager.RandGem();
    }
    for (const auto& rune : CfgRuneData::Instance().m_RundList) {
        manager.AddRune(rune->m_RuneID, RuneSort::Common);
    }
    for (const auto& halidom : state.m_halidomDataList) {
        manager.AddHalidomdebris(halidom->m_HalidomID, 2);
    }
    // It lends every hero the slot that `growToLateGame` gave them.
    const auto dressed = manager.GetHalidomData(50003);
    dressed->m_CurLevel = 2;
    dressed->m_biActive = true;
    manager.AddTimeHalidom(50002);
    for (const auto& artifact : CfgArtifact::Instance().m_ArtifactEntryList) {
        artifact->m_deblocking = true;
        artifact->m_iLv = 4;
    }
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        // The same marks as in `claimedTasks`: done and already rewarded.
        task->rateOfProgress = "2";
        task->IsGetAward = "1";
    }
    state.m_iCurLevel = state.m_HistoryLevel = 640;
    state.m_GameStart = state.m_iIsFighting = 1;
    // More than a 64-bit integer can hold.
    manager.AddGold(1.2345678e20f);
}

} // namespace support
