/*
 * Runs the loaders of the table caches one after another, from fixed paths and from patterns that
 * take an id. The data tables go first, then the fight tables, the growth tables, the two
 * languages and the start-up data. Each loader fills its own singleton, so nothing is passed
 * between the steps. No exception is caught on the way: a bad table ends the sequence, and what
 * was loaded before it stays in the caches.
 */
#include "game/config/table_load.h"

#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/language/cfg_language_text.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/config/monster_tables.h"
#include "game/frame/define.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_config_data_cache.h"

#include <fmt/core.h>

namespace game {
namespace {

// The nine tables share one map of row texts, in which an id that already has texts keeps them.
// This order therefore decides whose text stays if two tables use the same id.
void loadDataTables() {
    LinqToXMLAndEncrypt& data = LinqToXMLAndEncrypt::Instance();
    data.GetAchievementXMLData("Achievement");
    data.GetTaskXMLData("Task");
    data.GetStorePopupFrameXMLData("StorePopupFrame");
    data.GetAdvertisingXMLData("Advertising");
    data.GetStoreXMLData("Store");
    data.GetArtifactXMLData("Artifact");
    data.GetHolyStoreXMLData("HolyStore");
    data.GetDragonPopupXMLData("DragonPopup");
    data.GetFunUnlockXMLData("FunUnlock");
}

// Skills of heroes, artifacts, suits, holy items, legends and bosses all go into the one
// CfgSkillDataCache, and the carrier passed with each file tells them apart.
void loadFightTables() {
    using namespace GameConfigInfo;
    CfgHeroDataCache::Instance().LoadHeroDatabyXml(tablePath(CfgHeroData, 0));
    CfgMonsterDataCache::Instance().LoadMonsterDataByXml(tablePath(CfgMonsterData, 0));
    loadSkillFiles(SkillCarrier::Hero, CfgSkillData, 101, 110);
    loadSkillFiles(SkillCarrier::Artifact, CfgArtifactSkills, 400001, 400007);
    CfgSuitCache::Instance().LoadSuitEntrybyXml(CfgSuitEntry);
    CfgSkillDataCache::Instance().LoadSkillDatabyXml(CfgSuitSkills, SkillCarrier::Suit);
    loadSkillFiles(SkillCarrier::Holy, CfgHolySkills, 50001, 50010);
    loadSkillFiles(SkillCarrier::Legend, CfgLegendSkills, 60001, 60020);
    CfgSkillDataCache::Instance().LoadSkillDatabyXml(CfgBossSkills, SkillCarrier::Monster);
}

// The path constants are written with their namespace because some, such as CfgLvUpMonster and
// CfgLvUpHero, share their name with a cache class. A using directive like the one in
// loadFightTables would make the bare names clash.
void loadGrowthTables() {
    CfgLvUpMonster::Instance().LoadLvUpMonsterbyXml(GameConfigInfo::CfgLvUpMonster);
    CfgHeroAddSP::Instance().LoadAddSPDatabyXml(GameConfigInfo::CfgHeroAddSP);
    SkillConfigDataCache::Instance().LoadSkillConfigDataOnXml(Define::HeroAllSkillData);
    EquipmentDataCache::Instance().LoadEquipmentDataConfigDataOnXml(Define::HeroEquiIniPath);
    GemUpDataCache::Instance().LoadGemUpDataConfigDataOnXml(Define::GemUpDataIniPath);
    GemSuitDataCache::Instance().LoadGemSuitDataConfigDataOnXml(Define::GemSuitDataIniPath);
    GemDataCache::Instance().LoadGemDataConfigDataOnXml(Define::GemDataIniPath);
    CfgLvUpHero::Instance().LoadLvUpHerobyXml(GameConfigInfo::CfgLvUpHero);
    EquiUpDataCache::Instance().LoadEuqiUpDataConfigDataOnXml(Define::EquiUpDataIniPath);
    CfgItem::Instance().LoadItemConfigDataOnXml(Define::ItemDataIniPath);
    CfghalidomData::Instance().LoadConfigDataOnXml(Define::HeroHalidomData);
    CfgRuneData::Instance().LoadConfigDataOnXml(Define::RundData);
}

} // namespace

std::string tablePath(const std::string& pattern, int id) {
    // The pattern is known only at run time, so fmt checks it here and throws on a malformed one.
    // A pattern without a placeholder comes back unchanged.
    return fmt::format(fmt::runtime(pattern), id);
}

void loadSkillFiles(SkillCarrier carrier, const std::string& pattern, int first, int last) {
    // Both ends are included: 101 to 110 loads ten files. A range whose last id is below its first
    // loads none.
    for (int id = first; id <= last; ++id) {
        CfgSkillDataCache::Instance().LoadSkillDatabyXml(tablePath(pattern, id), carrier);
    }
}

void loadAllTables() {
    loadDataTables();
    loadFightTables();
    loadGrowthTables();
    CfgLanguageText::Instance().LoadAllLanguage(kEnglish);
    CfgLanguageText::Instance().LoadAllLanguage(kChinese);
    CfgStarUpData::Instance().LoadItemConfigDataOnXml(Define::StartUpData);
}

} // namespace game
