/*
 * Lists the player's heroes and swaps the clicked one for the hero whose id arrived with
 * UIReplaceHero_SetID. A click that passes the entry's checks goes to SetReplaceID, which
 * broadcasts the swap and starts the cooldown of the hero who leaves. The entry's Timepiece shows
 * the time left and lifts the cooldown when it completes. m_replaceID has to be set before an
 * entry is clicked.
 */
#include "game/battle_ui/party/ui_replace_hero_panel.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/hero_portrait.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/countdown_text.h"
#include "game/frame/util.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr float kBenchSeconds = 360;

} // namespace

REGISTER_COMPONENT(ReplaceHeroUnit);
REGISTER_COMPONENT(UIReplaceHeroPanel);

// Meant to run once per entry: each call adds a click listener and creates a timepiece.
void ReplaceHeroUnit::ReInit(UIReplaceHeroPanel& panel, std::shared_ptr<HeroData> hero) {
    m_tmpPanel = panel;
    m_hero = std::move(hero);
    node().get<engine::Image>("Icon").setSprite(heroPortrait(m_hero->id()));
    node().get<engine::Button>().onClick.add(this, &ReplaceHeroUnit::ReBtnLinsten);
    // The hero id in the key keeps the cooldowns apart: hero 7 uses "Cool7".
    timepiece = Timepiece::create(*this, kBenchSeconds, fmt::format("Cool{}", m_hero->id()));
    timepiece->AddIntervalEvent(this, &ReplaceHeroUnit::showTimeLeft);
    timepiece->AddCompleteEvent(this, [this] { setCooling(false); });
}

void ReplaceHeroUnit::ReplaceHeroStatue() {
    node().at("lock").setActive(!m_hero->isUnlocked());
    node().at("Fight").setActive(m_hero->isInParty());
    node().get<engine::Text>("Lv").setText(fmt::format("Lv {}", m_hero->level()));
}

void ReplaceHeroUnit::ReBtnLinsten() {
    // The click is dropped, and both panels stay as they are, for a hero who is cooling down,
    // already fielded or still locked.
    if (IsCoolDown || m_hero->isInParty() || !m_hero->isUnlocked()) {
        return;
    }
    m_tmpPanel->SetReplaceID(m_hero->id());
    hidePanel(UIPanelID::ID_ReplaceHeroPanel);
    hidePanel(UIPanelID::ID_HeroPanel);
}

void ReplaceHeroUnit::ReplaceCoolDown() {
    setCooling(true);
    Timepiece::StartTimePiece(timepiece);
}

void ReplaceHeroUnit::setCooling(bool cooling) {
    IsCoolDown = cooling;
    node().at("CoolDown").setActive(cooling);
}

void ReplaceHeroUnit::showTimeLeft(float seconds) {
    node().get<engine::Text>("CoolDown/Text").setText(clockText(engine::toInt(seconds)));
}

void UIReplaceHeroPanel::OnInit() {
    id = UIPanelID::ID_ReplaceHeroPanel;
    showMode = UIShowMode::M_Hint;
    const engine::TemplateRef source = Util::LoadPrefabs(Define::PrefabsPath + "ReplaceUnit");
    for (const auto& hero : playerCache().m_AllHeroList) {
        auto& entry = engine::instantiate(source, node().at("Heros")).get<ReplaceHeroUnit>();
        entry.ReInit(*this, hero);
        ReplaceHeroUnits.emplace_back(entry);
    }
    node().get<engine::Button>("BG/CloseBtn").onClick.add(this, &UIReplaceHeroPanel::close);
    UIEventMessage::AddListenr(UIEvent::UIReplaceHero_SetID, this, [this](int heroId) { m_replaceID = heroId; });
}

// Lock, party mark and level can change while the panel is closed, so each opening reads them
// again.
void UIReplaceHeroPanel::onEnable() {
    for (const auto& entry : ReplaceHeroUnits) {
        entry->ReplaceHeroStatue();
    }
}

void UIReplaceHeroPanel::SetReplaceID(int newId) {
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_ReplaceHero, {m_replaceID, newId});
    for (const auto& entry : ReplaceHeroUnits) {
        // Compares with the old id, not newId: swapping 3 for 7 sends {3, 7} and puts the entry of
        // hero 3 on cooldown.
        if (entry->m_hero->id() == m_replaceID) {
            entry->ReplaceCoolDown();
        }
    }
}

} // namespace game
