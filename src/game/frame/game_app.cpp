/*
 * Links the battle scene to the saved game and to the device. At start it hooks focus changes and
 * quitting, picks the first panel from the saved fight state, hands the saved fighters to
 * `HeroManager`, and then broadcasts the event for setting up monsters. From then on each frame
 * turns key presses into a tap, a question or a save. Losing focus stores a time, and regaining it
 * uses that time up to offer gold.
 */
#include "game/frame/game_app.h"

#include "engine/ui/back_key.h"
#include "engine/ui/input.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/heroes/hero_manager.h"
#include "game/shell/guide_manager.h"
#include "game/shell/ui_off_line_panel.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double kShortestPaidAbsence = 60;
constexpr double kSecondsBetweenFocusSaves = 5;

void saveIf(bool condition, std::string_view reason) {
    if (condition) {
        engine::logDebug("{}", reason);
        GameDateManager::Instance().Save();
    }
}

} // namespace

REGISTER_COMPONENT(GameApp);

// Whole-number division makes the gold climb in steps of 5 and 200 stages, on top of the stage
// itself. An hour away at stage 250 gives a base of 360, `fives` 50 and `tier` 2, so 2 * 50 * 250
// * 360 = 9,000,000. Below stage 5 `fives` is 0, and so is the result. A negative time counts as
// 0.
float absenceGold(int stage, float secondsAway) {
    constexpr float kWeek = 604800;
    constexpr float kGoldPerMinute = 6;
    stage = std::max(stage, 1);
    const int fives = stage / 5;
    const int tier = stage / 200 + 1;
    const float base = std::clamp(secondsAway, 0.0f, kWeek) / 60 * kGoldPerMinute;
    return static_cast<float>(tier) * (static_cast<float>(fives) * (static_cast<float>(stage) * base));
}

void GameApp::onStart() {
    if (GameDateManager::Exists()) {
        engine::world().focusChanged.add(this, &GameApp::OnApplicationFocus);
        engine::world().quitting.add(this, [] { GameDateManager::Instance().Save(); });
        UIInit();
        GameSaveInit();
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_InitMonster);
}

void GameApp::UIInit() {
    GameDateManager& state = GameDateManager::Instance();
    if (!state.m_playerCache.m_GameStart) {
        showPanel(UIPanelID::ID_GamePanel);
        GuideManager::Instance().StartGuider("Guider");
        return;
    }

    const bool fighting = state.m_playerCache.m_iIsFighting == 1;
    if (fighting && GuideManager::Exists()) {
        GuideManager::Instance().isReturn = false;
    }
    showPanel(fighting ? UIPanelID::ID_GamePanel : UIPanelID::ID_MainPanel);
    state.OffLineAward();
    playMusic("BGM/Main");
    if (!state.hintTypes.empty()) {
        // The panel must be shown before the broadcast, because a panel only starts listening in
        // `OnInit`, at its first opening. The exchange empties the saved list, so the same hints
        // are not queued again.
        showPanel(UIPanelID::ID_NewHint);
        UIEventMessage::BroadcastEvent(UIEvent::UIHit_QueueHit, std::exchange(state.hintTypes, {}));
    }
}

// Only a save made during a fight restores heroes. Ids that no longer find a hero, and heroes not
// marked as fighting, are skipped.
void GameApp::GameSaveInit() {
    const PlayerCache& player = playerCache();
    if (player.m_iIsFighting != 1) {
        return;
    }
    for (const int id : player.m_FightHeroIndexList) {
        if (const auto hero = player.findHero(id); hero && hero->m_HeroData.m_iHeroFight == 1) {
            HeroManager::Instance().BuyHero(hero);
        }
    }
}

void GameApp::onUpdate() {
    const engine::Input& input = engine::input();
    if (input.keyWentDown(engine::Key::Back)) {
        // The tutorial never asks to leave, but a notice that lies over it still takes the key.
        answerBackKey(!GameDateManager::Instance().IsGuideAction);
    }
    saveIf(input.keyWentDown(engine::Key::Home), "KeyCode.Home 1");
    saveIf(input.keyWentDown(engine::Key::Menu), "KeyCode.Menu 1");
    saveIf(input.keyHeld(engine::Key::Home), "KeyCode.Home 2");
    saveIf(input.keyHeld(engine::Key::Menu), "KeyCode.Menu 2");
}

void GameApp::answerBackKey(bool mayAskToLeave) {
    if (engine::Node* wayOut = engine::backKeyTarget()) {
        engine::input().tap(*wayOut);
    } else if (mayAskToLeave) {
        // Over a dialog that the key cannot close, such as the notice that the game must be updated.
        UIPanelManager::Instance().ShowUIPanelOnTop(UIPanelID::ID_ExitPanel);
    }
}

void GameApp::OnApplicationFocus(bool focus) {
    GameDateManager& state = GameDateManager::Instance();
    const double now = engine::time().preciseRealNow();
    if (!focus) {
        // A second loss without a return keeps the first time. With losses at 100 and 130 and a
        // return at 170, the absence is 70 seconds, which is over 60 and therefore paid.
        m_fOutGameTime = m_fOutGameTime.value_or(now);
    } else if (const auto left = std::exchange(m_fOutGameTime, std::nullopt);
               left && now - *left > kShortestPaidAbsence) {
        UIOffLinePanel::offer(absenceGold(state.m_playerCache.m_iCurLevel, static_cast<float>(now - *left)));
    }

    if (now - m_fLastSaveTime > kSecondsBetweenFocusSaves) {
        m_fLastSaveTime = now;
        state.Save();
    }
}

} // namespace game
