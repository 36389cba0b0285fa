// The keys of the UI bus. A key's type names its payload (and, for a request, its answer), so a broadcast or a
// listener of the wrong shape does not compile. See ui_event_message.h for the bus itself.
#pragma once

#include "game/records/hint_type.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class HeroData;
struct GemData;
struct EquData;
struct RuneData;
struct HalidomData;
struct TimeHalidomData;
struct ItemData;
struct HeroMoreData;
struct HolyData;
struct SkillCfgData;
class GemHole;
class RuneHole;
class SkillUnit;
class AddHeroUnit;

template <class Payload = void, class Answer = void>
struct UIKey {
    int id;
};

struct HeroFlag {
    int heroId = 0;
    bool on = false;
};

struct HeroSwap {
    int oldId = 0;
    int newId = 0;
};

struct CooldownCut {
    int heroId = 0;
    float seconds = 0;
};

/// Valid during the broadcast only.
struct SkillSwap {
    const SkillCfgData& before;
    const SkillCfgData& after;
};

struct BookLock {
    bool locked = false;
    int unlockLevel = 0;
};

struct FactorRange {
    float low = 0;
    float high = 0;
};

namespace UIEvent {

using HeroDataPtr = std::shared_ptr<HeroData>;
using GemDataPtr = std::shared_ptr<GemData>;
using EquDataPtr = std::shared_ptr<EquData>;
using RuneDataPtr = std::shared_ptr<RuneData>;
using HalidomDataPtr = std::shared_ptr<HalidomData>;
using TimeHalidomDataPtr = std::shared_ptr<TimeHalidomData>;
using ItemDataPtr = std::shared_ptr<ItemData>;

// clang-format off
constexpr UIKey<> UIMain_GotoGuide{0}; // main menu continues the running tutorial guide
constexpr UIKey<HeroDataPtr> UIEQUSKILL_CHECK{1}; // hero panel shows a hero's equipment and skills
constexpr UIKey<> UIEQUSKILL_OpenReplace{2};                             // hero panel shows its replace-hero button
constexpr UIKey<> UIEquSkill_UpdateEquIcon{3};                           // redraw equipment frames
constexpr UIKey<EquDataPtr, EquDataPtr> UIEquSkill_GetNextData{4};       // the item after this one, wrapping
constexpr UIKey<> UIEquSkill_UpdateHeroProp{5};                          // redraw hero properties in the hero book
constexpr UIKey<> UIAlCHEMY_UPDATEGIRD{6};                               // redraw the alchemy grid
constexpr UIKey<> UIGEM_SETGEMHOLE{7};                                   // reserved
constexpr UIKey<> UIGEM_SETGEMINFO{8};                                   // reserved
constexpr UIKey<GemHole*> UIGEMBAG_SETGEMHOLE{9};                        // gem bag selects a gem hole
constexpr UIKey<GemDataPtr> UIGemBag_UnlockGem{10};                      // gem bag takes a gem out of its hole
constexpr UIKey<> UIGemBag_SetGemUnit{11};                               // reserved
constexpr UIKey<GemDataPtr> UIGenmBag_AddGemData{12};                    // a gem was added to the bag
constexpr UIKey<> UIGemBag_DressGem{13};                                 // fit the selected gem
constexpr UIKey<> UIGemBag_ReGem{14};                                    // recycle the selected gem
constexpr UIKey<SkillUnit*> UISKillINFO_OPENPANEL{15};                   // show the info of a skill widget
constexpr UIKey<> UISkill_UpdateSkill{16};                               // redraw a hero's skill info
constexpr UIKey<int> UISkill_LockSkill{17};                              // unlock a skill
constexpr UIKey<int, bool> UISkill_UpSkill{18}; // spends skill points; false if there are too few
constexpr UIKey<HeroDataPtr> UIArtSkill_UpdateArtSKill{19};              // apply a hero's artifact skills
constexpr UIKey<HeroDataPtr> UIHero_AddHero{20}; // a hero joined the party view of the fight bag
constexpr UIKey<HeroDataPtr, HeroDataPtr> UIHero_GetNextHero{21};        // the hero after this one, wrapping
constexpr UIKey<> UIHero_UpdateGoldValue{22};                            // redraw the gold display
constexpr UIKey<> UIHero_UpdateHeroICon{23};                             // redraw hero icons in the fight bag
constexpr UIKey<> UIHero_UpdateHeroAllValue{24};                         // redraw every hero value in the fight bag
constexpr UIKey<> UIHero_InitHero{25};                                   // rebuild every hero value in the fight bag
constexpr UIKey<bool> UIHero_AutoLv{26};                                 // switch automatic hero level-up on or off
constexpr UIKey<> UIHero_SetSKillCount{27};                              // redraw skill-point counts
constexpr UIKey<> UIHero_SetHeroSlider{28};                              // redraw hero hit-point sliders
constexpr UIKey<> UIHero_SetName{29};                                    // redraw hero names (language changed)
constexpr UIKey<> UIHero_ResetHero{30};                                  // reset the fight bag's heroes
constexpr UIKey<HeroMoreData> UIHero_SetHeroData{31};                    // one fielded hero's stats changed
constexpr UIKey<HeroSwap> UIHero_ReplaceHero{32};                        // a party hero was replaced
constexpr UIKey<HeroFlag> UIHero_Die{33};                                // a party hero died (off) or revived (on)
constexpr UIKey<> UIHeroBook_UpdateInfo{34};                             // redraw the hero book
constexpr UIKey<> UIHeroBook_SetValue{35};                               // redraw the hero detail values
constexpr UIKey<> UIheroBook_StarBtn{36};                                // enable the hero star button
constexpr UIKey<> UIheroBook_OpemGemtog{37};                             // open the gem tab of the hero book
constexpr UIKey<> UIheroBook_OpemRunetog{38};                            // open the rune tab of the hero book
constexpr UIKey<EquDataPtr> UIHeroEqu_SetEquData{39};                    // show an equipment item
constexpr UIKey<> UIGame_GotoShop{40};                                   // reserved
constexpr UIKey<> UIGame_HideHero{41};                                   // reserved
constexpr UIKey<int, bool> UISkill_compSkilllv{42}; // whether the shown hero has reached this level
constexpr UIKey<GemHole*> UIGemInfo_SetHole{43};                         // gem info panel shows a hole
constexpr UIKey<> UIGem_SetGemPropSum{44};                               // recompute the gem property sums
constexpr UIKey<> UIGem_SuitEffect{45};                                  // apply gem suit effects
constexpr UIKey<GemDataPtr, int> UIGem_LoadSuitEffect{46};               // whether a gem's type completes no suit
constexpr UIKey<> UIGem_TakeSuitEffect{47};                              // remove gem suit effects
constexpr UIKey<SkillCfgData> UIGamePanel_SetSkill{48};                  // battle screen sets a skill button
constexpr UIKey<float> UIGamePanel_SetBossInfo{49};                      // boss time
constexpr UIKey<float> UIGamePanel_SetHpBar{50};                         // the wave's hit-point bar
constexpr UIKey<int> UIGamePanel_MonsterWave{51};                        // the wave counter
constexpr UIKey<SkillCfgData> UIGamePanel_UpdateSkill{52};               // a skill button's skill changed
constexpr UIKey<> UIGamePanel_SkillActiveGuide{53};                      // reserved
constexpr UIKey<HeroFlag> UIGamePanel_HeroStatue{54};                    // a hero died (off) or revived (on)
constexpr UIKey<> UIGamePanel_BossDie{55};                               // the boss died
constexpr UIKey<SkillCfgData> UIGamePanel_SetSkillCD{56};                // a skill's cooldown started or changed
constexpr UIKey<CooldownCut> UIGanePanel_ReduceCD{57};                   // shorten skill cooldowns
constexpr UIKey<> UIGamePanel_ResetCD{58};                               // end one skill cooldown
constexpr UIKey<> UIGamePanel_ResetPanelInfo{59};                        // redraw stage and wave info
constexpr UIKey<> UIGamePanel_ResetBuffs{60};                            // clear the buff bar
constexpr UIKey<bool> UIGamePanel_SpeedStatue{61};                       // the speed item started or ended
constexpr UIKey<float> UIGamePanel_SetTimePer{62};                       // the boss timer's fraction
constexpr UIKey<bool> UIGamePanel_DoubleTime{63};                        // double time started or ended
constexpr UIKey<HeroFlag> UIGamePanel_SpecialStatue{64};                 // hero 109 died (off) or revived (on)
constexpr UIKey<SkillSwap> UIGamePanel_ChangeSkill{65};                  // replace a hero's skill button
constexpr UIKey<bool> UIGamePanel_BanSkill{66};                          // forbid or allow skill buttons
constexpr UIKey<HeroFlag> UIGamePanel_BanHeroSkill{67};                  // forbid (on) or allow one hero's skill button
constexpr UIKey<HeroDataPtr> UIScene_UpdateHeroInfo{68}; // apply a hero's changed stats to the fielded hero
constexpr UIKey<HeroDataPtr> UIScene_UpdateHeroSkill{69};                // apply a hero's changed skills
constexpr UIKey<HeroDataPtr> UIScene_UpdateGemSkill{70};                 // apply a hero's gem skills
constexpr UIKey<int> UIScene_ActiveMainSkill{71};                        // release a hero's main skill
constexpr UIKey<> UIScene_CallBuff{72};                                  // reserved
constexpr UIKey<> UIScene_ArtSKill{73};                                  // reserved
constexpr UIKey<HeroDataPtr> UIScene_TakeGem{74};                        // remove a hero's gem skills
constexpr UIKey<HeroDataPtr> UIScene_TakeArt{75};                        // remove a hero's artifact skills
constexpr UIKey<float, float> UIScene_GetSumDmg{76};                     // the party's total damage times this ratio
constexpr UIKey<float> UIScene_RingAtk{77};                              // the tap ring's attack value
constexpr UIKey<float> UIScene_DmgImmunity{78};                          // damage immunity from an item
constexpr UIKey<float> UIScene_OverallDmg{79};                           // overall damage from an item
constexpr UIKey<HeroDataPtr> UIScene_UpdateHoly{80};                     // apply halidom skills
constexpr UIKey<HeroDataPtr> UIScene_TakeHoly{81};                       // remove halidom skills
constexpr UIKey<HeroDataPtr> UIScene_UpdateLegend{82};                   // apply rune legend skills
constexpr UIKey<HeroDataPtr> UIScene_TakeLegend{83};                     // remove rune legend skills
constexpr UIKey<BookLock> UIBook_LockInfo{84};                           // hero book lock state
constexpr UIKey<AddHeroUnit*> UIFB_GetIndex{85};                         // the party slot chosen in the fight bag
constexpr UIKey<> UIFB_CloseBag{86};                                     // close the fight bag
constexpr UIKey<> UIFB_ArtDesc{87};                                      // redraw artifact descriptions
constexpr UIKey<int> UIFB_AddArt{88};                                    // add an artifact skill
constexpr UIKey<> UIFB_OpenHalidom{89};                                  // open the halidom tab
constexpr UIKey<> UISelectHero_UpdateHero{90};                           // reserved
constexpr UIKey<> UIItem_ItemLangue{91};                                 // redraw item texts
constexpr UIKey<> UIItem_ItemReset{92};                                  // reset the battle items
constexpr UIKey<> UIItem_SetDesc{93};                                    // redraw item states
constexpr UIKey<> UIMonsterManager_LeaveBoss{94};                        // leave the boss fight
constexpr UIKey<> UIMonsterManager_EnterBoss{95};                        // enter the boss fight
constexpr UIKey<> UIMonsterManager_InitMonster{96};                      // build the first wave
constexpr UIKey<FactorRange> UIMonsterManager_TouchEffect{97};           // a tap attack on the wave
constexpr UIKey<> UIMonsterManager_ResetCreateMonster{98};               // restart wave building
constexpr UIKey<> UIDragon_ShowOrHide{99};                               // reserved
constexpr UIKey<int> UI_UnlockArtifact{100};                             // an artifact was unlocked
constexpr UIKey<ItemDataPtr> UIADV_SetAdv{101};                          // advert offer for a battle item
constexpr UIKey<> UI_TextStr{102};                                       // redraw store texts
constexpr UIKey<bool> UI_Task{103};                                      // task marker on or off
constexpr UIKey<bool> UI_Achievement{104};                               // achievement marker on or off
constexpr UIKey<bool> UI_Treasure{105};                                  // chest marker on or off
constexpr UIKey<> UI_UpdateStore{106};                                   // redraw store buttons
constexpr UIKey<int> UI_TreasureCoolDown{107};                           // chest countdown
constexpr UIKey<> Buffer{108};                                           // cross-fade the scenery
constexpr UIKey<bool> BufferLevel{109}; // the scenery fade covers (true) or spares the menus
constexpr UIKey<bool> Gesture{110};                                      // tutorial gesture on or off
constexpr UIKey<std::string> UI_TipsPanel{111};                          // show a tip by text key
constexpr UIKey<float> ShakeCamera{112};                                 // shake the camera
constexpr UIKey<> UI_HideGiftDragon{113};                                // hide the gift dragon
constexpr UIKey<> UIGuide_Main{114};                                     // main tutorial step on the battle screen
constexpr UIKey<> UIGuide_Shop{115};                                     // shop tutorial step
constexpr UIKey<> UIGuide_Promotion{116};                                // prestige tutorial step
constexpr UIKey<> UIGuide_Gem{117};                                      // reserved
constexpr UIKey<> UIGameCtrl_RetFight{118};                              // reset the fight
constexpr UIKey<> UIGamePanel_BuffCount{119};                            // one use of a counted buff was spent
constexpr UIKey<int> UIReplaceHero_SetID{120};                           // the hero to replace
constexpr UIKey<HalidomDataPtr> UIHalidom_OpenPanel{121};                // show a halidom's details
constexpr UIKey<int> UIHalidom_Adddebris{122};                           // holy debris added
constexpr UIKey<SkillCfgData> UIHalidomTip_Hint{123};                    // halidom upgrade tip
constexpr UIKey<> UIHalidom_UpdateDesc{124};                             // redraw halidom descriptions
constexpr UIKey<TimeHalidomDataPtr> UIHalidom_AddTimeData{125};          // a timed halidom was granted
constexpr UIKey<> UIRune_SetRune{126};                                   // reserved
constexpr UIKey<> UIRune_UnLoad{127};                                    // reserved
constexpr UIKey<RuneHole*> UIRune_GetRune{128};                          // a rune hole was chosen
constexpr UIKey<int> UIRune_GetHeroID{129};                              // the hero of the rune view
constexpr UIKey<RuneDataPtr> UIRune_AddRune{130};                        // a rune was added
constexpr UIKey<RuneDataPtr> UIRune_AddTimeRune{131};                    // a temporary rune was added
constexpr UIKey<> UIRune_FreshDesc{132};                                 // reserved
constexpr UIKey<RuneHole*> UIRune_SetRuneHole{133};                      // rune info panel shows a hole
constexpr UIKey<std::vector<int>> UIRune_RuneArray{134};                 // ids of the runes that the shown hero wears
constexpr UIKey<HintType> UIHint_SetType{135};                           // show a feature hint
constexpr UIKey<std::vector<HintType>> UIHit_QueueHit{136};              // hand over the queued feature hints
constexpr UIKey<> UIStore_ToggleTwo{137};                                // open the second store tab
constexpr UIKey<HolyData> UIStore_TipsPanel{138};                        // holy-store item tip
constexpr UIKey<> UIRune_UnLockUnit{139};                                // unlock a rune unit
// clang-format on

constexpr int kCount = 140;

} // namespace UIEvent
} // namespace game
