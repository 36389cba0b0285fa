/*
 * Spends a hero's points through one gate, UpgradeSkills, which is reached over the event bus for
 * skills and directly for properties. UnlockSkill then opens the followers of a raised skill,
 * copies the cells' data into the hero and broadcasts the result. The property page takes the
 * tree's place once the skill levels add up to the threshold. SetSkillinfo must supply a hero
 * before any of this can run.
 */
#include "game/progression/hero_detail/hero_skill.h"

#include "game/config/hero_tables.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/progression/hero_detail/skill_unit.h"
#include "game/progression/progression_ui.h"
#include "game/state/hero_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game {
namespace {

/// How a point's worth reaches the fight: as a share (0.02 is +2 %), or in percent points already.
enum class Worth { Share, PercentPoints };

// Ties a row of the property page to its counter and its ratio through member pointers, so that
// buying, counting and valuing share one table. The node at path needs the children AddBtn, Count
// and Value.
struct PropertyLine {
    const char* path;
    int HeroData::*count;
    float HeroAddSPRatio::*ratio;
    Worth worth = Worth::Share;
};

// Every line shows the percent that its points add in the fight: health, damage and so on by their shares, crit chance
// and dodge by the points that the fight adds to their rates. Each line takes the ratio that the fight gives its count.
constexpr std::array kPropertyLines{
    PropertyLine{"Property/Hp", &HeroData::m_HpCount, &HeroAddSPRatio::m_fAddHPRatio},
    PropertyLine{"Property/Shield", &HeroData::m_sliCount, &HeroAddSPRatio::m_fAddShieldRatio},
    PropertyLine{"Property/Dmg", &HeroData::m_DmgCount, &HeroAddSPRatio::m_fAddAtkRatio},
    PropertyLine{"Property/Gold", &HeroData::m_GoldCount, &HeroAddSPRatio::m_fAddGoldRatio},
    PropertyLine{"Property/AtkSpeed", &HeroData::m_AsCount, &HeroAddSPRatio::m_fAddAtkRateRatio},
    PropertyLine{"Property/Denf", &HeroData::m_DenfCount, &HeroAddSPRatio::m_fAddReduceHurtRatio},
    PropertyLine{"Property/Cri", &HeroData::m_CriCount, &HeroAddSPRatio::m_fAddCritValue, Worth::PercentPoints},
    PropertyLine{"Property/Dodge", &HeroData::m_DodgeCount, &HeroAddSPRatio::m_fAddDodgeValue, Worth::PercentPoints},
    PropertyLine{"Property/CriValue", &HeroData::m_CrivCount, &HeroAddSPRatio::m_fAddCritHurtRatio},
};

/// The big-number format would show all the first points of a property as "1".
std::string propertyFigure(float value) {
    // Below 1, two significant digits remain: 0.456 becomes 0.46.
    return value < 1 ? fmt::format("{:.2g}", value) : Util::StringSimple(value);
}

bool raisingOpens(int raisedPlace, int place) {
    if (raisedPlace == SkillSortOrder::BIG1) {
        return place == SkillSortOrder::Left1 || place == SkillSortOrder::Right1;
    }
    // The bound stops the chain at Right2: raising that skill opens nothing, even if a cell has
    // the next number.
    return place == raisedPlace + 1 && place <= idOf(SkillSortOrder::Right2);
}

SkillCfgData* skillAtPlace(HeroData& hero, int place) {
    auto& skills = hero.m_NewAllSkillList;
    const auto found =
        std::find_if(skills.begin(), skills.end(), [place](const auto& skill) { return skill.m_iSortOrder == place; });
    // The pointer leads into the hero's own list, so writing through it changes the hero. It is
    // null if no skill has the place, and it must not be kept across a change of the list's size.
    return found != skills.end() ? &*found : nullptr;
}

} // namespace

REGISTER_COMPONENT(HeroSkill);

void HeroSkill::onCreate() {
    m_Desc = node().at("Desc");
    for (SkillUnit* cell : node().at("Skills").allInChildren<SkillUnit>()) {
        m_Skills.emplace_back(cell);
    }
    bindToggle(this, "InfoToggle", &HeroSkill::onInfoToggled);
    for (const PropertyLine& line : kPropertyLines) {
        // The member pointer is copied into the handler, so each button raises the counter of its
        // own row.
        bindClick(this, std::string(line.path) + "/AddBtn", [this, count = line.count] { buyProperty(count); });
    }

    UIEventMessage::AddListenr(UIEvent::UISkill_LockSkill, this, &HeroSkill::UnlockSkill);
    UIEventMessage::AddListenr(UIEvent::UISkill_UpSkill, this, &HeroSkill::UpgradeSkills);
    UIEventMessage::AddListenr(UIEvent::UISkill_UpdateSkill, this, &HeroSkill::UpdateHeroSkillInfo);
}

void HeroSkill::onEnable() {
    closePropertyPage();
}

void HeroSkill::SetSkillinfo(std::shared_ptr<HeroData> hero) {
    m_HeroData = std::move(hero);
    for (const auto& cell : m_Skills) {
        if (const SkillCfgData* skill = skillAtPlace(*m_HeroData, cell->m_SkillOrder)) {
            cell->SetSkillData(*skill);
        }
    }
    SetHeroInfo();
    // Stepping on from a hero who has earned the page must not hand it to one who hasn't.
    if (!IsEqual() || m_Desc->activeSelf()) {
        // A visible hint was meant for the hero shown before, so it is closed as well. Only an
        // earned page without a hint stays open across the step.
        closePropertyPage();
    }
}

void HeroSkill::OpenInfo(bool offered) {
    // Without its toggle an open page would leave no way back to the tree, so the page is closed
    // too.
    if (!offered) {
        closePropertyPage();
    }
    setShown(node(), "InfoToggle", offered);
}

bool HeroSkill::UpgradeSkills(int points) {
    int& unspent = m_HeroData->m_HeroData.m_BaseData.m_iSkillCount;
    // Having exactly enough will do: 1 point pays for a cost of 1 and leaves 0. On a refusal
    // nothing is changed or broadcast.
    if (unspent < points) {
        return false;
    }
    unspent -= points;
    setText(node(), "SkillCount", std::to_string(unspent));
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_SetSKillCount);
    return true;
}

void HeroSkill::UnlockSkill(int raisedPlace) {
    for (const auto& cell : m_Skills) {
        if (raisingOpens(raisedPlace, cell->m_SkillOrder)) {
            // Set before the redraw and the copy below, so that both the cell and the hero's list
            // receive the opened state.
            cell->m_CurSkillData.m_iSkillIsUpgrade = 1;
        }
        cell->SetSkillUnitInfo();
        if (SkillCfgData* skill = skillAtPlace(*m_HeroData, cell->m_SkillOrder)) {
            *skill = cell->GetData();
        }
    }
    // Comes after the loop, when the hero's list holds the data of all the cells, and before the
    // broadcast that passes the hero on.
    m_HeroData->UpdateHeroSKill();
    UpdateHeroSkillInfo();
}

void HeroSkill::UpdateHeroSkillInfo() {
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroSkill, m_HeroData);
}

bool HeroSkill::IsEqual() const {
    int levels = 0;
    for (const SkillCfgData& skill : m_HeroData->m_NewAllSkillList) {
        levels += skill.m_iLv;
    }
    // Only the sum counts, however the levels are spread: six skills at level 10 make 60 and open
    // the page, while 59 keeps it closed.
    return levels >= kPropertyThreshold;
}

void HeroSkill::onInfoToggled(bool on) {
    if (on && !IsEqual()) {
        // Too early a tap brings up the hint and leaves the tree in place.
        m_Desc->setActive(true);
        return;
    }
    if (on) {
        m_Desc->setActive(false);
    }
    setShown(node(), "Property", on);
    auto& tree = node().get<engine::CanvasGroup>("Skills");
    // The tree is made transparent and deaf to taps instead of inactive, so its cells stay active
    // behind the page.
    tree.setAlpha(on ? 0 : 1);
    tree.setInteractable(!on);
    progression::showTabLook(node().at("InfoToggle"), on);
}

void HeroSkill::closePropertyPage() {
    node().get<engine::Toggle>("InfoToggle").setOn(false);
    // The hint needs its own call, because onInfoToggled doesn't hide it when the toggle goes off.
    m_Desc->setActive(false);
}

void HeroSkill::buyProperty(int HeroData::*count) {
    // The point is paid first, so a hero without points gets no property and no broadcast goes
    // out.
    if (!UpgradeSkills(1)) {
        return;
    }
    ++((*m_HeroData).*count);
    SetHeroInfo();
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, m_HeroData);
}

void HeroSkill::SetHeroInfo() {
    setText(node(), "SkillCount", std::to_string(m_HeroData->m_HeroData.m_BaseData.m_iSkillCount));
    for (const PropertyLine& line : kPropertyLines) {
        setText(node().at(line.path), "Count", std::to_string((*m_HeroData).*line.count));
    }
    DispLayInfo();
}

void HeroSkill::DispLayInfo() {
    const HeroAddSPRatio& ratios = CfgHeroAddSP::Instance().m_HeroAddSPRatio;
    for (const PropertyLine& line : kPropertyLines) {
        const auto count = static_cast<float>((*m_HeroData).*line.count);
        const float percent = line.worth == Worth::Share ? 100.0f : 1.0f;
        // A share of 0.02 with 3 points gives 0.02 * 3 * 100 = 6 percent. A ratio of 0.5 in
        // percent points gives 0.5 * 3 * 1 = 1.5, as scaling it again would show 150.
        setText(node().at(line.path), "Value", propertyFigure(ratios.*line.ratio * count * percent));
    }
}

} // namespace game
