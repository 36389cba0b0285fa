/*
 * Translates a panel id into the path of its template through one fixed table, which is filled at
 * the first call and kept for the rest of the run.
 */
#include "game/frame/panels/ui_panel_id.h"

#include "game/frame/define.h"

#include <map>

namespace game {

// A new id needs a row here as well as its place in the enum, or it gets an empty text. `ID_None`,
// `ID_ReadyPanel`, `ID_SelectRingPanel` and `ID_ClotherPanel` have no row, so a walk up to
// `kLastPanelID` meets empty results at 0, 3, 4 and 5 and must allow for them.
std::string UIPrefabPath::getUIPrefabPath(UIPanelID id) {
    using enum UIPanelID;
    static const std::map<UIPanelID, std::string> prefabPathDict{
        {ID_MainPanel, Define::MainPanelPath},
        {ID_GamePanel, Define::GamePanelPath},
        {ID_SelectHeroPanel, Define::SelectHeroPanelPath},
        {ID_HeroPanel, Define::HeroPanelPath},
        {ID_GemBag, Define::GemBagPanelPath},
        {ID_SkillInfoPanel, Define::SkillInfoPanelPath},
        {ID_HaliDomPanel, Define::HalidomPanel},
        {ID_StorePopupPanel, Define::StorePopupPanelPath},
        {ID_GemInfoPanel, Define::GemInfoPanelPath},
        {ID_HeroEquPanel, Define::HeroEquPanelPath},
        {ID_HeroBook, Define::HeroBookPanelPath},
        {ID_Setting, Define::SettingPanelPath},
        {ID_Achievement, Define::AchievementPanelPath},
        {ID_Mission, Define::MissionPanelPath},
        {ID_Alchemy, Define::AlchemyPanelPath},
        {ID_Store, Define::StorePanelPath},
        {ID_FightHero, Define::HeroFightPanelPath},
        {ID_PopupPanel, Define::PopupPanelPath},
        {ID_RankPanel, Define::RankPanelPath},
        {ID_Promotion, Define::PromotionPanelPath},
        {ID_OpenBoxPanel, Define::OpenBoxPanelPath},
        {ID_AdvertisingPanel, Define::AdvertisingPanelPath},
        {ID_OffLinePanel, Define::OffLinePanelPath},
        {ID_ExitPanel, Define::ExitPanel},
        {ID_TipsPanel, Define::TipsPanel},
        {ID_GamesTipPanel, Define::GamesTipPanel},
        {ID_VersionPanel, Define::VersionPanel},
        {ID_BossAwardPanel, Define::BossAwardPanel},
        {ID_ReplaceHeroPanel, Define::ReplaceHeroPanel},
        {ID_RunePanel, Define::RuneDataPanel},
        {ID_HalidomTip, Define::HalidomTipPanel},
        {ID_RuneInfo, Define::RuneInfoPanel},
        {ID_DragonPopupPanel, Define::DragonPopupPanelPath},
        {ID_NewHint, Define::NewHintPanelPath},
        {ID_EquipTipsPanel, Define::EquipTipsPath},
        {ID_DeleteSavePanel, Define::DeleteSavePanel},
    };
    // `find` leaves the constant table untouched when the id is missing. The path is returned as a
    // copy, so the caller may keep or change it without affecting later lookups.
    const auto found = prefabPathDict.find(id);
    return found == prefabPathDict.end() ? std::string() : found->second;
}

} // namespace game
