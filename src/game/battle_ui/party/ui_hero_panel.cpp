/*
 * Shows one hero's card and skills, and lets the player step to the next hero, replace this one or
 * reset its skill points. A hero comes in through UIEQUSKILL_CHECK or as the answer to
 * UIHero_GetNextHero; both end in HeroEquAndSKillInfo, which keeps it in m_tmp. The replace and
 * reset buttons read m_tmp, so a hero has to be shown before they are used.
 */
#include "game/battle_ui/party/ui_hero_panel.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/bag/fight_hero_unit.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/progression/hero_detail/hero_icon.h"
#include "game/progression/hero_detail/hero_skill.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr float kSkillResetDiamonds = 500;

} // namespace

REGISTER_COMPONENT(UIHeroPanel);

void UIHeroPanel::OnInit() {
    id = UIPanelID::ID_HeroPanel;
    showMode = UIShowMode::M_Hint;
    m_HeroSkillCtrl = node().get<HeroSkill>("Ctr/RectSkill/Skill");
    m_ResetTip = node().at("TipReset");

    const auto onClick = [this](std::string_view path, auto handler) {
        node().get<engine::Button>(path).onClick.add(this, handler);
    };
    onClick("CloseBtn", &UIHeroPanel::CloseBtnLinsten);
    onClick("Ctr/HeroIcon/NextBtn", &UIHeroPanel::NextHeroLinsten);
    onClick("Ctr/ReplaceBtn", &UIHeroPanel::ChangeHeroBtnLisnten);
    onClick("Ctr/RectSkill/Skill/ReSetBtn", [this] { m_ResetTip->setActive(true); });
    onClick("TipReset/Closebtn", [this] { m_ResetTip->setActive(false); });
    onClick("TipReset/ConfrimBtn", &UIHeroPanel::ConfirmResetBtnLinsten);

    UIEventMessage::AddListenr(UIEvent::UIEQUSKILL_CHECK, this, &UIHeroPanel::HeroEquAndSKillInfo);
    UIEventMessage::AddListenr(UIEvent::UIEQUSKILL_OpenReplace, this, &UIHeroPanel::offerReplacement);
}

void UIHeroPanel::onStart() {
    // The stored flag shows the button even if UIEQUSKILL_OpenReplace was sent before this panel
    // listened.
    if (playerCache().m_Replace != 0) {
        offerReplacement();
    }
}

void UIHeroPanel::offerReplacement() {
    node().at("Ctr/ReplaceBtn").setActive(true);
}

void UIHeroPanel::HeroEquAndSKillInfo(const std::shared_ptr<HeroData>& hd) {
    // When the answer to UIHero_GetNextHero is null, the panel goes on showing the current hero.
    if (!hd) {
        return;
    }
    m_tmp = hd;
    node().get<HeroIcon>("Ctr").SetHeroIcon(hd);
    m_HeroSkillCtrl->SetSkillinfo(hd);
    m_HeroSkillCtrl->OpenInfo(hd->level() >= FightHeroUnit::kPropertyLevel);
}

void UIHeroPanel::NextHeroLinsten() {
    playUiSound("UI/btn1");
    HeroEquAndSKillInfo(UIEventMessage::BroadcastEvent(UIEvent::UIHero_GetNextHero, m_tmp));
}

void UIHeroPanel::CloseBtnLinsten() {
    PlayCloseSoundOne();
    BackBtnLinsten();
}

void UIHeroPanel::BackBtnLinsten() {
    m_HeroSkillCtrl->m_Desc->setActive(false);
    m_ResetTip->setActive(false);
    close();
}

void UIHeroPanel::onPointerDown(const engine::PointerEvent& event) {
    // A press on a child has a different hit node, so only a press on the panel's own node closes
    // it.
    if (event.hit == &node()) {
        BackBtnLinsten();
    }
}

void UIHeroPanel::ChangeHeroBtnLisnten() {
    showPanel(UIPanelID::ID_ReplaceHeroPanel);
    close();
    // Sent after showPanel because the replacement panel subscribes to this event in its OnInit;
    // sent earlier, a first opening could miss the id.
    UIEventMessage::BroadcastEvent(UIEvent::UIReplaceHero_SetID, m_tmp->id());
}

void UIHeroPanel::ConfirmResetBtnLinsten() {
    // Exactly 500 diamonds are enough; with 499 nothing is charged and the tip stays open.
    if (playerCache().m_iCurDiamond < kSkillResetDiamonds) {
        return;
    }
    GameDateManager::Instance().AddDiamon(-kSkillResetDiamonds);
    GameDateManager::Instance().ResetSp(m_tmp->id());
    m_ResetTip->setActive(false);
    close();
}

} // namespace game
