/*
 * Turns the balance rules into tab-separated text by running them. Skills are read from the skill
 * cache, hero levels are bought step by step on a scratch record, and monster waves are worked out
 * one after another with the fight's own rules. Each dump gathers its whole text in memory and
 * hands it to `appendDump` at the end, so a dump that throws on the way writes nothing. The tables
 * have to be loaded first; `InitGame` loads the skill, hero and monster ones.
 */
#include "game/unreleased/developer/balance_dumps.h"

#include "engine/app/device.h"
#include "engine/scene/world.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/language/cfg_language_text.h"
#include "game/config/language/language_manager.h"
#include "game/config/monster_tables.h"
#include "game/config/table_load.h"
#include "game/frame/define.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/text/big_number.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/monster_rules.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/hero_data.h"
#include "services/service_settings.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using Util::plainNumber;

constexpr int kDumpedHero = 101;
constexpr int kDumpedLevels = 200;
constexpr int kDumpedStages = 200;

void appendDump(std::string_view fileName, std::string_view lines) {
    // An empty setting falls back to the device's data folder. The slash is added here, so the
    // setting needs none at its end.
    const std::string folder = services::textSetting("dump_folder");
    SaveToFile(fmt::format("{}/{}", folder.empty() ? engine::device().dataFolder : folder, fileName), lines);
}

/// Not every skill has texts: the player never sees a boss's.
LanguageExplain dumpedTexts(const SkillCfgData& skill, SkillCarrier carrier) {
    // A sub-skill keeps its own name, but its description only points the reader to the main
    // skill's.
    if (skill.isSubSkill()) {
        return {skill.m_strSkillName, "见主技能描述"};
    }
    // The dictionary is chosen by the current language type with "Explain" appended, and its keys
    // are skill ids written as decimal text.
    const auto& texts =
        CfgLanguageText::Instance().GetLanguageTextDict(LanguageManager::Instance().GetLanguageType() + "Explain");
    const auto found = texts.find(std::to_string(skill.m_iSkillID));
    if (found == texts.end()) {
        // Without an entry, the name and raw description from the skill table stand in, and
        // `GetSkillDesc` is not applied to them.
        return {skill.m_strSkillName, skill.m_strDesc};
    }
    return {found->second.m_Name, CfgSkillDataCache::Instance().GetSkillDesc(found->second.m_Desc, skill, carrier)};
}

// Buys one step. A level takes `kSubStepsPerLevel` low steps and then one high step: if the
// constant were 4, five calls from 1.0 would give 1.1, 1.2, 1.3, 1.4 and 2.0.
void takeLevelStep(HeroData& hero) {
    HeroBaseData& base = hero.m_HeroData.m_BaseData;
    if (base.m_iLowLv < kSubStepsPerLevel) {
        // The prefix increment matters: `GetRealProp` is given the sub-step that is being reached,
        // not the one being left.
        hero.GetRealProp(HeroLvType::Low, base.m_iHighLv, ++base.m_iLowLv);
        return;
    }
    // Here the call is given the level and sub-step being left, so the counters may change only
    // after it.
    hero.GetRealProp(HeroLvType::High, base.m_iHighLv, base.m_iLowLv);
    base.m_iLowLv = 0;
    ++base.m_iHighLv;
    ++base.m_iSkillCount;
}

std::string bossColumns(MonsterMoreData boss, int stage) {
    // `boss` is a copy, so the ratios do not spill into the ordinary monster whose figures share
    // the line.
    applyBossRatios(boss, bossRatios(stage), stage, true);
    return fmt::format("\tBossHP:\t{}\tBossAtk:\t{}", plainNumber(boss.m_BaseData.m_fMaxHP), plainNumber(boss.m_fHurt));
}

} // namespace

void SaveToFile(const std::string& FilePath, std::string_view strLog) {
    // A bare name such as "Data.txt" has an empty parent path; making it absolute first gives a
    // folder that can be created.
    std::filesystem::create_directories(std::filesystem::absolute(FilePath).parent_path());
    // Binary mode keeps the "\r\n" of the dumps as written on every platform.
    std::ofstream file(FilePath, std::ios::binary | std::ios::app);
    // The flush belongs inside the test: without it a full disk might show only when the stream
    // closes, and its destructor reports nothing. A file that could not be opened fails here too.
    if (!(file << strLog << std::flush)) {
        throw std::runtime_error("cannot write " + FilePath);
    }
}

void ExportSkillData() {
    std::string lines;
    // Walks the carriers by number, both ends included; the same number opens each line of the
    // dump.
    for (int id = idOf(SkillCarrier::Hero); id <= idOf(SkillCarrier::Legend); ++id) {
        const auto carrier = static_cast<SkillCarrier>(id);
        for (const SkillCfgData& skill : CfgSkillDataCache::Instance().SkillPrtTo(carrier)) {
            const LanguageExplain texts = dumpedTexts(skill, carrier);
            lines +=
                fmt::format("//{}\tID:\t{}\t{}\tRate:\t{}\tPercent:\t{}\tValue:\t{}\t"
                            "缩放值：\t{}\tStillTime:\t{}\tCD:\t{}\t\t{}\r\n",
                            id, skill.m_iSkillID, texts.m_Name, plainNumber(skill.m_fRate),
                            plainNumber(skill.m_fPercent), plainNumber(skill.m_fValue), plainNumber(skill.m_fScaling),
                            plainNumber(skill.m_fStillTime), plainNumber(skill.m_fCoolDown), texts.m_Desc);
        }
    }
    appendDump("Data.txt", lines);
}

void ShowTestHeroData() {
    HeroData hero;
    hero.SetValue(CfgHeroDataCache::Instance().GetDataByHeroID(kDumpedHero));
    // A reference into `hero`, so it shows the new values after each step. `before` in the loop
    // has to be a copy for the same reason.
    const HeroMoreData& stats = hero.m_HeroData;
    float totalCost = 0;
    std::string lines;
    // One more step than there are sub-steps, because the high step that ends a level is bought as
    // well.
    for (int step = 0; step < kDumpedLevels * (kSubStepsPerLevel + 1); ++step) {
        const HeroBaseData before = stats.m_BaseData;
        // Added before the step is taken, while the record still holds the price of this step and
        // not that of the next.
        totalCost += stats.m_fLvUpCost;
        takeLevelStep(hero);
        const HeroBaseData& after = stats.m_BaseData;
        lines +=
            fmt::format("//{}.{},{}.{}\tHP:\t{}\tAtk:\t{}\t从lv1～当前lv的总cost:\t{}\t暴击率:\t{}%\t攻速:\t{}\t\r\n",
                        before.m_iHighLv, before.m_iLowLv, after.m_iHighLv, after.m_iLowLv, plainNumber(after.m_fMaxHP),
                        plainNumber(stats.m_fHurt), plainNumber(totalCost), plainNumber(stats.m_fCritRate),
                        plainNumber(stats.m_fAttackRate));
    }
    appendDump(fmt::format("Heroinfo_{}.txt", kDumpedHero), lines);
}

void ShowTestMonsterData() {
    GameCtrl& board = GameCtrl::Instance();
    const MonsterMoreData row = CfgMonsterDataCache::Instance().GetCommMonsterData();
    const auto band = [](int stage, MonsterLvType type) {
        return CfgLvUpMonster::Instance().GetMonsterUpDataByStage(0, stage, type);
    };
    // Cleared once for the whole dump and not per wave, since every wave's calculation is given
    // this same record.
    board.m_RecCreateMonsterData = {};
    float totalGold = 0;
    std::string lines;
    for (int stage = 1; stage <= kDumpedStages; ++stage) {
        for (int wave = 1; wave <= wavesInStage(stage); ++wave) {
            // Stage and wave are set before the rules run, so that a rule consulting the
            // blackboard finds the wave being dumped.
            board.m_iStageID = stage;
            board.m_iWave = wave;
            MonsterMoreData monster = SetMonsterInfoPlanC(board.m_RecCreateMonsterData, row, stage, wave, band);
            // Only a stage's last wave has boss columns. They are worked out from the monster
            // before `applyStageFactors` changes it, so swapping these two lines would alter the
            // boss's figures.
            const std::string boss = wave == wavesInStage(stage) ? bossColumns(monster, stage) : "";
            applyStageFactors(monster, stage);
            // Adds one monster's coins per wave; the size of a wave is multiplied in when the line
            // is printed. With waves of 10, coins of 2 and then 3 print totals of 20 and 50.
            totalGold += monster.m_fCoins;
            lines += fmt::format("//{}.{},\tHP:\t{}\tDMG:\t{}\t1～当前总金(所有怪物):\t{}\t本关单怪金:\t{}\t{}\r\n",
                                 stage, wave, plainNumber(monster.m_BaseData.m_fMaxHP), plainNumber(monster.m_fHurt),
                                 plainNumber(totalGold * kMonstersPerWave), plainNumber(monster.m_fCoins), boss);
        }
    }
    appendDump("MonsterInfo.txt", lines);
}

void InitGame() {
    GameCtrl& board = GameCtrl::Instance();
    // The hero manager sits on the blackboard's own node, while the monster manager is found by
    // its tag, so both nodes must exist before this call.
    board.m_HeroManager = board.node().get<HeroManager>();
    board.m_MonsterManager = engine::world().tagged("MonsterManager").get<MonsterManager>();

    using namespace GameConfigInfo;
    CfgSkillDataCache& skills = CfgSkillDataCache::Instance();
    CfgHeroDataCache::Instance().LoadHeroDatabyXml(tablePath(CfgHeroData, 0));
    CfgMonsterDataCache::Instance().LoadMonsterDataByXml(tablePath(CfgMonsterData, 0));
    loadSkillFiles(SkillCarrier::Hero, CfgSkillData, 101, 108);
    loadSkillFiles(SkillCarrier::Artifact, CfgArtifactSkills, 400001, 400007);
    skills.LoadSkillDatabyXml(CfgGemSkills, SkillCarrier::Gem);
    CfgSuitCache::Instance().LoadSuitEntrybyXml(CfgSuitEntry);
    skills.LoadSkillDatabyXml(CfgSuitSkills, SkillCarrier::Suit);
    loadSkillFiles(SkillCarrier::Holy, CfgHolySkills, 50001, 50010);
    skills.LoadSkillDatabyXml(CfgBossSkills, SkillCarrier::Monster);
    // Both namespaces use these names, one for the table's class and one for the file it loads, so
    // each is spelled out in full.
    game::CfgLvUpHero::Instance().LoadLvUpHerobyXml(GameConfigInfo::CfgLvUpHero);
    game::CfgLvUpMonster::Instance().LoadLvUpMonsterbyXml(GameConfigInfo::CfgLvUpMonster);

    board.m_HeroList.clear();
    // Raised last: whatever waits for this flag finds the tables loaded and the party emptied, and
    // a loader that throws leaves it as it was.
    board.m_bStartGame = true;
}

} // namespace game
