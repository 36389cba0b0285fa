/*
 * Draws a hero's card and keeps the hero to answer level questions from the event bus. Until
 * SetHeroIcon has supplied a hero, each answer is no.
 */
#include "game/progression/hero_detail/hero_icon.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/hero_data.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(HeroIcon);

void HeroIcon::onCreate() {
    UIEventMessage::AddListenr(UIEvent::UISkill_compSkilllv, this, &HeroIcon::CompareSkillLV);
}

void HeroIcon::SetHeroIcon(std::shared_ptr<HeroData> hero) {
    m_CurHeroData = std::move(hero);
    const HeroData& shown = *m_CurHeroData;
    const engine::Node& card = node().at("HeroIcon");
    setImage(card, "Icon", Util::LoadTexture(Define::HeroIconPath + std::to_string(shown.id())));
    setText(card, "Name", progression::textsOf(shown.id()).m_Name);
    setText(card, "Level/Value", std::to_string(shown.level()));
    // Types count from 1 and child nodes from 0, so type 1 shows child 0.
    showOnlyChild(card.at("Type"), static_cast<int>(shown.m_HeroData.m_iType) - 1);
    // A negative star level falls back to the first frame.
    showOnlyChild(card.at("Frame"), std::max(shown.m_HeroData.m_iStarLv, 0));
}

bool HeroIcon::CompareSkillLV(int level) const {
    return m_CurHeroData && m_CurHeroData->level() >= level;
}

} // namespace game
