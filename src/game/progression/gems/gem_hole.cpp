/*
 * Handles one hole of the hero shown: a click opens the bag when it is empty and the gem's details
 * when it is not. `WearGem` and `UnfixGem` update the hole and the hero's `m_GemList` before they
 * announce the change, because the recount in `GemCtrl` reads that list. `SetHeroData` has to come
 * before either of them changes a gem.
 */
#include "game/progression/gems/gem_hole.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/gems/gem_workshop.h"
#include "game/state/hero_data.h"

#include <algorithm>

namespace game {
namespace {

/// The totals come first, so that the fielded hero gets the suit skills of its new set of gems.
void announceGemChange(const std::shared_ptr<HeroData>& hero, UIKey<std::shared_ptr<HeroData>> toFight) {
    UIEventMessage::BroadcastEvent(UIEvent::UIGem_SetGemPropSum);
    UIEventMessage::BroadcastEvent(toFight, hero);
    UIEventMessage::BroadcastEvent(UIEvent::UIGem_SuitEffect);
    // Comes after the suit glow, which lights the spare gem's hole again.
    UIEventMessage::BroadcastEvent(UIEvent::UIGem_TakeSuitEffect);
}

} // namespace

REGISTER_COMPONENT(GemHole);

void GemHole::configure(engine::Attributes& attributes) {
    m_iGemNum = attributes.integer("number");
}

void GemHole::onCreate() {
    bindClick(this, ".", &GemHole::InlayBtnLinsten);
    // The bag only hears of gems that are taken off once it has been opened. It is closed again before it is drawn.
    showPanel(UIPanelID::ID_GemBag);
}

void GemHole::onStart() {
    hidePanel(UIPanelID::ID_GemBag);
}

void GemHole::DataInit() {
    m_CurGemData.reset();
    setShown(node(), "GemIcon", false);
    setShown(node(), "GemLv", false);
}

void GemHole::SetGemUnit(std::shared_ptr<GemData> gem) {
    m_CurGemData = std::move(gem);
    if (!m_CurGemData) {
        return;
    }
    setShown(node(), "GemIcon", true);
    setShown(node(), "GemLv", true);
    setImage(node(), "GemIcon", progression::gemIcon(*m_CurGemData));
    setText(node(), "GemLv", progression::gemLevelText(*m_CurGemData));
}

// The highest active tier wins: with the suits for 2 and 4 active, `pieces` ends at 4 and just
// `Glow4` shows. An empty hole ends at 0, which matches no tier.
void GemHole::SuitEffect() {
    int pieces = 0;
    if (m_CurGemData) {
        for (const GemSuitpProp& suit : m_CurGemData->m_GemSuitPropList) {
            if (suit.m_iSuitActive == 1) {
                pieces = std::max(pieces, suit.m_iGemNum);
            }
        }
    }
    showGlow(pieces);
}

void GemHole::ClostSuitEffect() {
    showGlow(0);
}

void GemHole::showGlow(int pieces) {
    for (const int tier : {2, 4, 6}) {
        setShown(node(), "Glow" + std::to_string(tier), tier == pieces);
    }
}

void GemHole::InlayBtnLinsten() {
    UIBasePanel::PlayOpenSoundOne();
    // Each panel registers for its message in `OnInit`, so it is shown before the message is sent.
    showPanel(m_CurGemData ? UIPanelID::ID_GemInfoPanel : UIPanelID::ID_GemBag);
    UIEventMessage::BroadcastEvent(m_CurGemData ? UIEvent::UIGemInfo_SetHole : UIEvent::UIGEMBAG_SETGEMHOLE, this);
}

void GemHole::WearGem(const std::shared_ptr<GemData>& gem) {
    // Must run while `m_CurGemData` is still the old gem; after `SetGemUnit` it would take the new
    // one off.
    UnfixGem();
    SetGemUnit(gem);
    // The number lets `GemCtrl::fillHoles` find this hole again when the hero is next shown.
    gem->m_iGemNum = m_iGemNum;
    auto& worn = m_Herodata->m_GemList;
    // A second entry would have the gem counted twice in the totals.
    if (std::find(worn.begin(), worn.end(), gem) == worn.end()) {
        worn.push_back(gem);
    }
    announceGemChange(m_Herodata, UIEvent::UIScene_UpdateGemSkill);
}

void GemHole::UnfixGem() {
    if (!m_CurGemData) {
        return;
    }
    // The bag takes the gem over before `DataInit` drops this hole's pointer. The hero's list
    // loses it before the announcement, or the recount would still include it.
    UIEventMessage::BroadcastEvent(UIEvent::UIGemBag_UnlockGem, m_CurGemData);
    std::erase(m_Herodata->m_GemList, m_CurGemData);
    DataInit();
    announceGemChange(m_Herodata, UIEvent::UIScene_TakeGem);
}

bool GemHole::AdvanceBtnLinsten() {
    if (!m_CurGemData || !progression::strengthenGem(*m_CurGemData)) {
        return false;
    }
    setText(node(), "GemLv", progression::gemLevelText(*m_CurGemData));
    return true;
}

} // namespace game
