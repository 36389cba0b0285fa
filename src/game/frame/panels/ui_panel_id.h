// The ids of the game's screens, how a screen is layered, and the template that each id is made from.
#pragma once

#include <string>

namespace game {

enum class UIPanelID {
    ID_None = 0,
    ID_MainPanel = 1,
    ID_GamePanel = 2,
    ID_ReadyPanel = 3,
    ID_SelectRingPanel = 4,
    ID_ClotherPanel = 5,
    ID_SelectHeroPanel = 6,
    ID_HeroPanel = 7,
    ID_GemBag = 8,
    ID_SkillInfoPanel = 9,
    ID_HaliDomPanel = 10,
    ID_StorePopupPanel = 11,
    ID_GemInfoPanel = 12,
    ID_HeroEquPanel = 13,
    ID_HeroBook = 14,
    ID_Setting = 15,
    ID_Achievement = 16,
    ID_Mission = 17,
    ID_Alchemy = 18,
    ID_Store = 19,
    ID_FightHero = 20,
    ID_PopupPanel = 21,
    ID_RankPanel = 22,
    ID_Promotion = 23,
    ID_OpenBoxPanel = 24,
    ID_AdvertisingPanel = 25,
    ID_OffLinePanel = 26,
    ID_ExitPanel = 27,
    ID_TipsPanel = 28,
    ID_GamesTipPanel = 29,
    ID_VersionPanel = 30,
    ID_BossAwardPanel = 31,
    ID_ReplaceHeroPanel = 32,
    ID_RunePanel = 33,
    ID_HalidomTip = 34,
    ID_RuneInfo = 35,
    ID_DragonPopupPanel = 36,
    ID_NewHint = 37,
    ID_EquipTipsPanel = 38,
    ID_DeleteSavePanel = 39,
};

/// The highest id, for walks over them all.
inline constexpr UIPanelID kLastPanelID = UIPanelID::ID_DeleteSavePanel;

enum class UIShowMode {
    M_Nothing,            // bottom layer
    M_HideAllExceptAbove, // bottom layer; replaces the first shown panel that is not always above
    M_HideAll,            // bottom layer; replaces every shown panel
    M_Hint,               // second layer: dialogs, which a starting guide closes
    M_Spe,                // third layer
    M_Spe2,               // top layer
};

namespace UIPrefabPath {

/// The panel's template, or an empty text for an id that has none.
std::string getUIPrefabPath(UIPanelID id);

} // namespace UIPrefabPath
} // namespace game
