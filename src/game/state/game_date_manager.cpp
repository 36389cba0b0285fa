#include "game/state/game_date_manager.h"

#include "engine/app/device.h"
#include "engine/base/durable_file.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/battle_ui/items/fb_item_manager.h"
#include "game/config/gear_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/language/language_manager.h"
#include "game/config/table_load.h"
#include "game/config/table_lookup.h"
#include "game/economy/missions/popup_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/debug_info.h"
#include "game/frame/define.h"
#include "game/shell/ui_off_line_panel.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_config_data_cache.h"
#include "game/state/save/json_saver.h"
#include "game/state/save/mended_copies.h"
#include "game/state/save/save_check.h"
#include "game/state/save/save_mends.h"
#include "game/state/save/save_repeats.h"
#include "game/state/state_settings.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/server_time_info.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace game {
namespace {

constexpr const char* kSaveVersion = "HeroV1_1";
constexpr float kStartingTimeScale = 2;
constexpr int kStatPointLevel = 60;
constexpr float kStartingGold = 1350;
constexpr int kStartingItems[] = {2002, 2003, 2004};

/// A dump that cannot be written must not hide the failure that it is about.
void dumpFailure(std::string_view file, std::string_view text) {
    try {
        DebugInfo::SaveErrorToFile(file, text);
    } catch (const std::exception& error) {
        engine::faults().report("writing an error dump", error);
    }
}

/// A mend that fills in a key's default, or takes what the tables decide at every load anyway, drops nothing of the
/// player's: the window need not speak of it, though the copy is kept all the same.
bool losesNothing(std::string_view kind) {
    constexpr std::array<std::string_view, 3> kMendsThatLoseNothing{"missing key", "item table", "language"};
    return std::ranges::find(kMendsThatLoseNothing, kind) != kMendsThatLoseNothing.end();
}

/// The cause that the banner names for a failed save.
SaveTrouble troubleOf(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (failure == nullptr || (failure->code().category() != std::generic_category() &&
                               failure->code().category() != std::system_category())) {
        return SaveTrouble::Unwritable;
    }
    switch (failure->code().value()) {
    case ENOSPC:
    case EDQUOT:
        return SaveTrouble::DiskFull;
    // A limit on the size of a file, set for the process or by the file system: the disk may have room to spare.
    case EFBIG:
        return SaveTrouble::FileTooLarge;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveTrouble::FolderClosed;
    default:
        return SaveTrouble::Unwritable;
    }
}

SkillCfgData makeStartingSkill(const SkillCfgData& listed) {
    const bool isMain = listed.m_iSortOrder == SkillSortOrder::BIG1;
    const bool isBlank = listed.m_iSortOrder == SkillSortOrder::Left3 || listed.m_iSortOrder == SkillSortOrder::Right3;
    SkillCfgData skill;
    if (isBlank) {
        skill.m_iSkillID = listed.m_iSkillID;
    } else {
        skill = CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Hero, listed.m_iSkillID, 1);
    }
    skill.m_bIsActive = isMain;
    skill.m_iLv = skill.m_CurLv = isMain ? 1 : 0;
    skill.m_iLimitLV = listed.m_iLimitLV;
    skill.m_iSkillIsUnlock = listed.m_iSkillIsUnlock;
    skill.m_iSortOrder = listed.m_iSortOrder;
    skill.m_iSkillIsUpgrade = listed.m_iSkillIsUpgrade;
    return skill;
}

std::shared_ptr<HeroData> makeStartingHero(const HeroMoreData& row) {
    auto hero = std::make_shared<HeroData>();
    hero->SetValue(row);
    hero->m_HeroData.m_fRealUpCost = row.m_fLvUpCost;
    for (const SkillCfgData& listed : SkillConfigDataCache::Instance().GetHeroSkill(hero->id())) {
        hero->m_NewAllSkillList.push_back(makeStartingSkill(listed));
    }
    return hero;
}

/// One halidom for each row of the table, with the progress of the saved one that has its id. What the table now
/// says otherwise is noted in `mends`.
std::vector<std::shared_ptr<HalidomData>> mergeHalidoms(const std::vector<std::shared_ptr<HalidomData>>& saved,
                                                        SaveMends& mends) {
    std::vector<std::shared_ptr<HalidomData>> merged;
    for (const auto& row : CfghalidomData::Instance().m_HalidomDataList) {
        HalidomData halidom = *row;
        if (const auto progress = findById(saved, &HalidomData::m_HalidomID, row->m_HalidomID)) {
            halidom.m_CurLevel = std::min(progress->m_CurLevel, row->m_MaxLevel);
            halidom.m_biActive = progress->m_biActive;
            halidom.m_CurHadebrisDataCount = std::min(progress->m_CurHadebrisDataCount, row->m_MaxHaDebrisCount);
            if (halidom.m_CurLevel != progress->m_CurLevel ||
                halidom.m_CurHadebrisDataCount != progress->m_CurHadebrisDataCount ||
                progress->m_MaxLevel != row->m_MaxLevel || progress->m_MaxHaDebrisCount != row->m_MaxHaDebrisCount ||
                progress->m_SkillID != row->m_SkillID) {
                mends.note("halidom table",
                           fmt::format("Halidom {} is read as its table now has it: level {} of {}, "
                                       "debris {} of {}, skill {}",
                                       row->m_HalidomID, halidom.m_CurLevel, row->m_MaxLevel,
                                       halidom.m_CurHadebrisDataCount, row->m_MaxHaDebrisCount, row->m_SkillID));
            }
        }
        merged.push_back(std::make_shared<HalidomData>(halidom));
    }
    return merged;
}

} // namespace

REGISTER_COMPONENT(GameDateManager);

PlayerCache& playerCache() {
    return GameDateManager::Instance().m_playerCache;
}

void GameDateManager::onCreate() {
    // A save past the file-size limit must fail as on a full disk, not end the game with the draft left behind.
    engine::reportWritesPastTheSizeLimit();
    engine::time().setScale(kStartingTimeScale);
    LoadIniFile();
    engine::device().keepAwake = true;

    ServerTimeInfo::Instance().becameKnown.add(this, &GameDateManager::onClockKnown);
    engine::world().focusChanged.add(this, [this](bool focused) {
        if (focused) {
            m_outOfSightSince.reset();
        } else if (!m_outOfSightSince) {
            m_outOfSightSince = engine::time().preciseRealNow();
        }
    });
}

void GameDateManager::onStart() {
    if (m_playerCache.m_VersionInfo != kSaveVersion) {
        TransitionSave();
        m_playerCache.m_VersionInfo = kSaveVersion;
    }
    // The halidoms count as introduced once their hint is sent, but their guide and its gift come only when the
    // hint is read. A player who left before reading it finds it again.
    const std::vector<std::string>& started = m_playerCache.m_GuideList;
    if (m_playerCache.m_Halidom == 1 && std::ranges::find(started, "HalidomGuide") == started.end() &&
        std::ranges::find(hintTypes, HintType::Halidom) == hintTypes.end()) {
        hintTypes.push_back(HintType::Halidom);
        *PopupManager::m_bIsPopupHolyDebrisAward = true;
    }
}

std::string GameDateManager::GetDataPath() {
    return engine::device().dataFolder;
}

std::string GameDateManager::savePath() {
    return GetDataPath() + "/" + m_DataFileName;
}

void GameDateManager::LoadIniFile() {
    loadAllTables();
    // A bad key must end the start here; later it would look like a damaged save.
    saveKeySetting();
    Load();
}

void GameDateManager::Load() {
    m_maySave = true;
    m_unkeptOriginal.reset();
    m_saveFate.reset();
    if (engine::mayExist(savePath())) {
        try {
            // Read once: what is kept of a mended save must be the very bytes that were loaded.
            const std::string bytes = engine::readWholeFile(savePath());
            SaveMends mends;
            Savedata save = JsonSaver::decodeSave(bytes, &mends);
            checkSave(save, mends);
            SetGameInfo(save, mends);
            m_playerCache.LoadData(mends);
            SyncOldSavedToNewVersion();
            if (!mends.empty()) {
                m_unkeptOriginal = UnkeptOriginal{bytes, mends.kinds()};
                if (!std::ranges::all_of(mends.kinds(), losesNothing)) {
                    m_saveFate = SaveFate{.what = SaveFate::Mended, .keptAs = m_DataFileName};
                }
                keepAsRead();
            }
            LanguageManager::Instance().loadLanguage(m_playerCache.m_Language);
            stampOnline();
            keepLoadedStamp();
            return;
        } catch (const std::exception& error) {
            abandonSave(error);
        }
    }
    startNewGame();
    Save();
}

void GameDateManager::SetGameInfo(const Savedata& save, SaveMends& mends) {
    save.copyInto(m_playerCache);
    if (save.m_gameInfo.m_Language != save.m_playerStatue.m_SystemLanguage) {
        mends.note("language",
                   fmt::format("The save names two languages, {} and {}, and is read in {}", save.m_gameInfo.m_Language,
                               save.m_playerStatue.m_SystemLanguage, m_playerCache.m_Language));
    }
    m_playerCache.m_halidomDataList = mergeHalidoms(save.m_HalidomdataList, mends);
    // After the merge, which may have lowered a halidom's level or changed its skill.
    matchHalidomSlots(m_playerCache.m_HeroSaveDataList, lentHalidomSkills(), mends);
}

std::vector<LentHalidomSkill> GameDateManager::lentHalidomSkills() const {
    return game::lentHalidomSkills(m_playerCache.m_halidomDataList, m_playerCache.m_TimeHalidomDataList);
}

bool GameDateManager::keepAsRead() {
    if (!m_unkeptOriginal) {
        return true;
    }
    try {
        const std::string copy = keepMendedCopy(savePath(), m_unkeptOriginal->bytes, m_unkeptOriginal->kinds,
                                                engine::device().unixSeconds());
        engine::logWarning("The save needed mending. It is kept as it was read in {}", copy);
        if (m_saveFate && m_saveFate->what == SaveFate::Mended) {
            m_saveFate->keptAs = std::filesystem::path(copy).filename().string();
        }
        m_unkeptOriginal.reset();
        return true;
    } catch (const std::exception& error) {
        // The mended state must not replace the only whole copy of the player's file.
        engine::logError("The save needed mending, but could not be kept as it was read: {}. It stays where it is, "
                         "and nothing is saved over it until it can be kept.",
                         error.what());
        setSaveTrouble(SaveTrouble::MendedCopyUnkept,
                       fmt::format("the save needed mending, but could not be kept as it was read ({}), so nothing "
                                   "was saved over it",
                                   error.what()));
        return false;
    }
}

void GameDateManager::SyncOldSavedToNewVersion() {
    if (m_playerCache.m_RuneUnitCount == 0) {
        m_playerCache.m_RuneUnitCount = 1;
    }
    AllHeroInit();
}

void GameDateManager::abandonSave(const std::exception& error) {
    const std::string stack = DebugInfo::GetStack();
    engine::logError(" catch Load读档错误 ,{}::{}|||", error.what(), stack);
    dumpFailure(DebugInfo::kLoadDump, fmt::format("{}\n{}", error.what(), stack));

    m_maySave = false;
    const bool mayNotRead = dynamic_cast<const engine::UnreadableFile*>(&error) != nullptr;
    m_saveFate = SaveFate{.what = mayNotRead ? SaveFate::MayNotRead : damageOf(error), .keptAs = m_DataFileName};
    if (!mayNotRead) {
        try {
            const std::string aside = engine::setFileAside(savePath());
            engine::logError("The save could not be loaded. It is kept as {}, and a new game begins.", aside);
            m_saveFate->keptAs = std::filesystem::path(aside).filename().string();
            m_maySave = true;
            return;
        } catch (const std::exception& moveError) {
            engine::logError("{}", moveError.what());
            m_saveFate->what = SaveFate::NotSetAside;
        }
    }
    engine::logError("The save {} could not be loaded and stays where it is. Nothing will be saved in this run.",
                     savePath());
    setSaveTrouble(mayNotRead ? SaveTrouble::Unreadable : SaveTrouble::NotSetAside,
                   fmt::format("the save could not be read ({}), and nothing was saved over it", error.what()));
}

SaveFate::What GameDateManager::damageOf(const std::exception& error) {
    std::error_code ignored;
    if (std::filesystem::is_symlink(savePath(), ignored) && !std::filesystem::exists(savePath(), ignored)) {
        return SaveFate::LinkToNothing;
    }
    return dynamic_cast<const std::length_error*>(&error) != nullptr ? SaveFate::TooLarge : SaveFate::Damaged;
}

void GameDateManager::setSaveTrouble(SaveTrouble trouble, std::string why) {
    m_saveTrouble = trouble;
    engine::device().progressNotKept = std::move(why);
}

void GameDateManager::startNewGame() {
    PlayerCache& state = m_playerCache;
    state = {};
    state.m_VersionInfo = kSaveVersion;
    state.m_fCurGold = kStartingGold;
    state.m_iCurLevel = state.m_HistoryLevel = 1;
    state.m_PromotionGuide = state.m_RuneUnitCount = state.m_HalidomCount = 1;
    stampOnline();

    state.m_Language = LanguageManager::languageOfLocale(engine::device().locale);
    engine::logInfo("New game in {}", state.m_Language);
    LanguageManager::Instance().loadLanguage(state.m_Language);

    AllHeroInit();
    for (const int id : kStartingItems) {
        state.m_ItemDataList.push_back(CfgItem::Instance().GetItemData(id)->Clone());
    }
    SaveMends none;
    state.m_halidomDataList = mergeHalidoms({}, none);
}

void GameDateManager::AllHeroInit() {
    for (const HeroMoreData& row : CfgHeroDataCache::Instance().m_HeroDataList) {
        if (!m_playerCache.findHero(row.m_BaseData.m_iID)) {
            const std::shared_ptr<HeroData> hero = makeStartingHero(row);
            // A hero that the table has gained since the save runs what the dressed halidoms lend, as the others do.
            for (const LentHalidomSkill& skill : lentHalidomSkills()) {
                hero->m_HalidonSkillList.push_back(
                    std::make_shared<SpeSkillData>(SpeSkillData{.m_SkillID = skill.skillId, .m_SkiiLv = skill.level}));
            }
            m_playerCache.m_AllHeroList.push_back(hero);
        }
    }
    InitHeroInfo();
    InitGemInfo();
}

void GameDateManager::InitHeroInfo() {
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        hero->UpdateHeroEquPrpo();
    }
    countUnlockedHeroes();
}

void GameDateManager::InitGemInfo() {
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        hero->GetGemSuitProp();
    }
}

void GameDateManager::countUnlockedHeroes() {
    const auto& heroes = m_playerCache.m_AllHeroList;
    m_playerCache.m_achievementRecord.iHero = static_cast<int>(
        std::count_if(heroes.begin(), heroes.end(), [](const auto& hero) { return hero->isUnlocked(); }));
}

void GameDateManager::TransitionSave() {
    constexpr int kShopStage = 5;
    constexpr int kGemStage = 11;
    constexpr int kArtifactStage = 75;
    constexpr int kGemGuideDone = 10;

    PlayerCache& state = m_playerCache;
    const auto skipGuides = [&](std::initializer_list<const char*> guides) {
        for (const char* guide : guides) {
            if (std::find(state.m_GuideList.begin(), state.m_GuideList.end(), guide) == state.m_GuideList.end()) {
                state.m_GuideList.emplace_back(guide);
            }
        }
    };
    const auto introduceIf = [&](bool reached, int& feature, HintType hint) {
        if (!reached) {
            return;
        }
        feature = 1;
        hintTypes.push_back(hint);
    };

    if (state.m_HistoryLevel >= kShopStage) {
        state.m_ShopGuide = state.m_MainGuide = 1;
        skipGuides({"MainGuide", "ShopGuide"});
    }
    if (state.m_HistoryLevel >= kGemStage) {
        state.m_Gem = state.m_Rein = 1;
        state.m_PromotionGem = kGemGuideDone;
        skipGuides({"OpenGemGuide", "PromationGuide", "GemGuide"});
    }
    if (state.m_HistoryLevel >= kArtifactStage) {
        skipGuides({"ArtGuide"});
    }

    const bool hasVeteran = std::any_of(state.m_AllHeroList.begin(), state.m_AllHeroList.end(), [](const auto& hero) {
        return hero->isInParty() && hero->level() >= kStatPointLevel;
    });
    const FunUnlockData& unlocks = StoreDataManager::Instance().m_funUnlockData;
    introduceIf(state.m_achievementRecord.iHero > kPartySize, state.m_Replace, HintType::Replace);
    introduceIf(hasVeteran, state.m_property, HintType::property);
    introduceIf(state.m_HistoryLevel >= unlocks.legend, state.m_Rune, HintType::Rune);
    introduceIf(state.m_HistoryLevel >= unlocks.holy, state.m_Halidom, HintType::Halidom);
}

bool GameDateManager::collectSave() {
    PlayerCache& state = m_playerCache;
    stampSave();
    if (FB_ItemManager::Exists()) {
        FB_ItemManager::Instance().CacheBuff();
    }
    bool offersAreStale = *PopupManager::m_bIsRefreshItem;
    if (FreeChetsCoolDown::Exists()) {
        FreeChetsCoolDown& coolDowns = FreeChetsCoolDown::Instance();
        if (!m_outOfSightSince) {
            coolDowns.catchUp();
        }
        state.m_CurChestTime = coolDowns.m_CurDisPlayTime;
        state.m_CurRefreshTime = coolDowns.m_CurRefreshTime;
        for (const ADType type : kAllADTypes) {
            state.m_curDisADTime.of(type) = coolDowns.secondsLeft(type);
        }
        offersAreStale = offersAreStale || coolDowns.m_isRefresh;
    }
    state.SaveData();
    // The file has no mark for a refresh that is due, but a holy store without saved offers draws new ones.
    if (offersAreStale) {
        state.m_listHolyStoreCacheData.clear();
    }
    const bool hasHeroes = m_savedata.SaveDataInfo(state);
    // Gold that waits on the offline panel, shown or set aside, is saved as paid, as the quit would pay it, and the
    // stamp is now: a game killed before the tap loses none of it, and no second of its absence counts again.
    m_savedata.m_playerStatue.m_fCurGold =
        std::min(state.m_fCurGold + UIOffLinePanel::waitingGold(), std::numeric_limits<float>::max());
    return hasHeroes;
}

std::string GameDateManager::saveDocument() {
    collectSave();
    return JsonSaver::SerializeObject(m_savedata);
}

void GameDateManager::Save() {
    if (!m_maySave || !keepAsRead()) {
        return;
    }
    try {
        if (m_playerCache.m_AllHeroList.empty() && m_playerCache.m_FightHeroIndexList.empty()) {
            const std::string stack = DebugInfo::GetStack();
            engine::logError("------Save Error------\n{}", stack);
            dumpFailure(DebugInfo::kNoHeroesDump, stack);
        }
        if (collectSave()) {
            JsonSaver::SetData(savePath(), m_savedata);
            setSaveTrouble(SaveTrouble::None, {});
        } else {
            engine::logError("存档异常++");
            setSaveTrouble(SaveTrouble::Unwritable, "the last save found no hero to save");
        }
    } catch (const std::exception& error) {
        const std::string report = fmt::format(" catch shop ERROR ,{}::{}\n\r|||\n\r|||GameDateManager\n\r|||Save",
                                               error.what(), DebugInfo::GetStack());
        engine::logError("{}", report);
        dumpFailure(DebugInfo::kSaveDump, report);
        setSaveTrouble(troubleOf(error), fmt::format("the last save failed: {}", error.what()));
    }
}

void GameDateManager::DelectSaveInfo() {
    // If this throws, the game goes on as it was. A save that could not be read was never the game that the player
    // saw, so it is set aside rather than lost.
    if (m_saveFate && (m_saveFate->what == SaveFate::MayNotRead || m_saveFate->what == SaveFate::NotSetAside)) {
        engine::logWarning("The save that could not be read is kept as {}", engine::setFileAside(savePath()));
    } else {
        std::filesystem::remove(savePath());
    }
    // Whatever asks for a save before the scene is gone would bring the old game back.
    m_maySave = false;
    engine::world().loadScene(kLoaderScene);
}

} // namespace game
