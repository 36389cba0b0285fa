// Where the game's tables, templates, icons and sounds live under content/. Paths carry no file extension.
#pragma once

#include <string>

namespace game {

/// Shows a bar while the battle scene loads.
inline const std::string kLoaderScene = "LoadingScenes";
/// A loader that does not wait for its bar.
inline const std::string kQuickLoaderScene = "ProScene";
// A bare scene name with no folder, unlike the paths below. Being inline, it is one object shared
// by the source files that include this header.
inline const std::string kBattleScene = "scene_01";

namespace Define {

// Design tables and texts.
inline const std::string HeroInfoIniPath = "Brask/Configs/ini/";
// The folder above ends in a slash and needs a file name appended; this path and those down to
// StartUpData are whole. Each spells out the folder again, so moving the tables means editing
// every one of them.
inline const std::string HeroEquiIniPath = "Brask/Configs/ini/EquipmentData";
inline const std::string GemUpDataIniPath = "Brask/Configs/ini/GemUpData";
inline const std::string GemSuitDataIniPath = "Brask/Configs/ini/GemSuitData";
inline const std::string GemDataIniPath = "Brask/Configs/ini/GemData";
// The file name is spelled EquimentUpData and must match the content file letter for letter;
// changing the spelling here alone would break the lookup.
inline const std::string EquiUpDataIniPath = "Brask/Configs/ini/EquimentUpData";
inline const std::string ItemDataIniPath = "Brask/Configs/ini/ItemData";
inline const std::string HeroAllSkillData = "Brask/Configs/ini/HeroSkill";
inline const std::string HeroHalidomData = "Brask/Configs/ini/HalidomData";
// The constant says RundData but the table is RuneData, so search for the path as well as the
// name.
inline const std::string RundData = "Brask/Configs/ini/RuneData";
inline const std::string StartUpData = "Brask/Configs/ini/StarUpDate";
// A folder with its slash included, so a file name is appended directly.
inline const std::string LanguageFilesPath = "Brask/Configs/LanguageFiles/";

// Panel templates.
inline const std::string MainPanelPath = "Brask/UIPanelPrefab/MainPanel";
// Panel file names cannot be derived from the constants: some carry a UI prefix and others use
// different words, such as HeroPanelPath, which leads to HeroSkillPanel.
inline const std::string GamePanelPath = "Brask/UIPanelPrefab/GamePanel";
inline const std::string ReadyPanelPath = "Brask/UIPanelPrefab/ReadyPanel";
inline const std::string SelectRingPanelPath = "Brask/UIPanelPrefab/SelectRingPanel";
inline const std::string ClotherPanelPath = "Brask/UIPanelPrefab/ClotherPanel";
inline const std::string SelectHeroPanelPath = "Brask/UIPanelPrefab/SelectHeroPanel";
inline const std::string HeroPanelPath = "Brask/UIPanelPrefab/HeroSkillPanel";
inline const std::string GemBagPanelPath = "Brask/UIPanelPrefab/GemBagPanel";
inline const std::string GemInfoPanelPath = "Brask/UIPanelPrefab/GeminfoPanel";
inline const std::string SkillInfoPanelPath = "Brask/UIPanelPrefab/SkillInfo";
// HalidomPanel further down holds this same path, so a move of the template must be made in both.
inline const std::string HalidomPanelPath = "Brask/UIPanelPrefab/HalidomPanel";
inline const std::string HeroEquPanelPath = "Brask/UIPanelPrefab/HeroEquPanel";
inline const std::string StorePopupPanelPath = "Brask/UIPanelPrefab/UIStorePopupPanel";
inline const std::string HeroBookPanelPath = "Brask/UIPanelPrefab/HeroBookPanel";
inline const std::string SettingPanelPath = "Brask/UIPanelPrefab/SetPanel";
inline const std::string AchievementPanelPath = "Brask/UIPanelPrefab/AchievementPanel";
inline const std::string MissionPanelPath = "Brask/UIPanelPrefab/MissionPanel";
inline const std::string AlchemyPanelPath = "Brask/UIPanelPrefab/AlchemyPanel";
inline const std::string StorePanelPath = "Brask/UIPanelPrefab/StorePanel";
inline const std::string HeroFightPanelPath = "Brask/UIPanelPrefab/HeroFightPanel";
inline const std::string PromotionPanelPath = "Brask/UIPanelPrefab/PromotionPanel";
inline const std::string ArtifactQualityPanelPath = "Brask/UIPanelPrefab/UIArtifactQualityPanel";
inline const std::string PopupPanelPath = "Brask/UIPanelPrefab/UIPopupPanel";
inline const std::string DragonPopupPanelPath = "Brask/UIPanelPrefab/UIDragonPopupPanel";
inline const std::string NewHintPanelPath = "Brask/UIPanelPrefab/UIHint";
inline const std::string EquipTipsPath = "Brask/UIPanelPrefab/UIEquipTipsPanel";
inline const std::string RankPanelPath = "Brask/UIPanelPrefab/RankingPanel";
inline const std::string OpenBoxPanelPath = "Brask/UIPanelPrefab/UIOpenBoxPanel";
inline const std::string AdvertisingPanelPath = "Brask/UIPanelPrefab/UIAdvertisingPanel";
inline const std::string OffLinePanelPath = "Brask/UIPanelPrefab/UIOffLinePanel";
// From here the constants drop the Path ending but still hold full template paths. The file name
// is spelled EixtPanel and must stay equal to the template's own.
inline const std::string ExitPanel = "Brask/UIPanelPrefab/EixtPanel";
inline const std::string DeleteSavePanel = "Brask/UIPanelPrefab/DeleteSavePanel";
inline const std::string TipsPanel = "Brask/UIPanelPrefab/UITipsPanel";
inline const std::string GamesTipPanel = "Brask/UIPanelPrefab/GamesTipPanel";
inline const std::string VersionPanel = "Brask/UIPanelPrefab/VersionPanel";
inline const std::string ReplaceHeroPanel = "Brask/UIPanelPrefab/ReplaceHeroPanel";
inline const std::string HalidomPanel = "Brask/UIPanelPrefab/HalidomPanel";
inline const std::string BossAwardPanel = "Brask/UIPanelPrefab/UIBossAwardPanel";
inline const std::string RuneDataPanel = "Brask/UIPanelPrefab/RunePanel";
// The file name is UiHaliomUpTip, with a small i where other templates have UI; a case-sensitive
// file system tells the two apart.
inline const std::string HalidomTipPanel = "Brask/UIPanelPrefab/UiHaliomUpTip";
inline const std::string RuneInfoPanel = "Brask/UIPanelPrefab/RuneInfoPanel";

// Effects, sounds, widget templates and icons. A path that ends in a slash is a folder; the icon paths that do not
// are sprite sheets.
inline const std::string BossDieParticlePath = "Vessbrook/Wendmark/Prefabs/UI/BOSS";
inline const std::string TapEffectPath = "Vessbrook/Wendmark/Prefabs/God/Dianji";
// Names a folder, not one sound: the name of the sound is still to be appended.
inline const std::string ClickPath = "Brask/Music/";
inline const std::string HeroIconPath = "Brask/Icon/HeroIcon/";
inline const std::string GemIconPath = "Brask/Icon/GemIcon/Gems";
inline const std::string EquipIconPath = "Brask/Icon/EquipIcon/EquIcon";
inline const std::string ArtifactPath = "Brask/Icon/EquipIcon/Art";
inline const std::string PrefabsPath = "Brask/Prefabs/";
inline const std::string SkillIconPath = "Brask/Icon/SkillIcon/SkillsIcon";
// The last folder is lower case, unlike its neighbours, which matters on a case-sensitive file
// system.
inline const std::string AttributeIconPath = "Brask/Icon/attribute/";
inline const std::string ItemIconPath = "Brask/Icon/ItemIcon/ItemUI";
// NewWeapon appears twice because the sheet has the same name as its folder.
inline const std::string NewWeaponPath = "Brask/Icon/NewWeapon/NewWeapon";

} // namespace Define

/// The skill and scaling tables. "{0}" stands for a file's id or name.
namespace GameConfigInfo {

// The placeholder must be filled before the path is used: with 109 it becomes
// Tarn/Configs/HeroSkill/Skill_109.
inline const std::string CfgSkillData = "Tarn/Configs/HeroSkill/Skill_{0}";
inline const std::string CfgHeroData = "Tarn/Configs/Hero/Hero_{0}";
inline const std::string CfgMonsterData = "Tarn/Configs/Monster_{0}";
inline const std::string CfgArtifactSkills = "Tarn/Configs/Artifact/Artifact_{0}";
// From here to CfgLvUpMonster there is no placeholder: each path is one whole table, used as it
// stands.
inline const std::string CfgGemSkills = "Tarn/Configs/GemSkills";
inline const std::string CfgEquipSkills = "Tarn/Configs/EquipSkills";
inline const std::string CfgSuitSkills = "Tarn/Configs/SuitSkills";
inline const std::string CfgSuitEntry = "Tarn/Configs/SuitEntry";
inline const std::string CfgLvUpHero = "Tarn/Configs/LvUpHero";
inline const std::string CfgLvUpMonster = "Tarn/Configs/LvUpMonster";
inline const std::string CfgHolySkills = "Tarn/Configs/Holy/Holy_{0}";
inline const std::string CfgLegendSkills = "Tarn/Configs/Legend/Legend_{0}";
inline const std::string CfgBossSkills = "Tarn/Configs/Boss/BossSkills";
// It sits beside the hero files and fits their pattern: CfgHeroData filled with addSP gives this
// same path, so a hero file cannot take that name.
inline const std::string CfgHeroAddSP = "Tarn/Configs/Hero/Hero_addSP";

} // namespace GameConfigInfo
} // namespace game
