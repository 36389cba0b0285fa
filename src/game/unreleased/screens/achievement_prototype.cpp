/*
 * Tracks progress towards achievements and draws a row for each. `UIAchievementPanel` passes
 * progress to the rows with the matching id, and each row adds it to its own `AchievmentData`. A
 * row keeps two levels: `m_CurAchLv` is what has been earned, and `m_AchReachLv` what has been
 * collected and is drawn. While the first is ahead, the confirm button is ready, and each click
 * collects one level.
 */
#include "game/unreleased/screens/achievement_prototype.h"

#include "game/config/language/language_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int kAdventurersChallenge = 11001;
constexpr int kAwardPerLevel = 20;

} // namespace

REGISTER_COMPONENT(AchievmentManager);
REGISTER_COMPONENT(AchievmentUnit);
REGISTER_COMPONENT(UIAchievementPanel);

// An unknown id leaves the record as it was. For the known one the whole record is replaced, so
// members not named here, such as the progress, go back to their defaults.
void AchievmentData::SetValue(int id) {
    if (id != kAdventurersChallenge) {
        return;
    }
    *this = {.m_AchID = id,
             .m_AchName = LanguageManager::Instance().GetText("OldAchievementName"),
             .m_Max_AchLv = 5,
             .m_AchAward = kAwardPerLevel,
             .m_AValue = 10,
             .m_BValue = 20,
             .m_CValue = 30,
             .m_DValue = 40,
             .m_EValue = 50};
}

int AchievmentData::thresholdsReached() const {
    const std::array thresholds{m_AValue, m_BValue, m_CValue, m_DValue, m_EValue};
    // With limits of 10, 20, 30, 40 and 50, a progress of 25 gives 2. A limit counts as soon as it
    // is met exactly.
    return static_cast<int>(std::ranges::count_if(thresholds, [this](int at) { return m_AchProgressRecord >= at; }));
}

void AchievmentData::addProgress(int value) {
    m_AchProgressRecord += value;
    // State 1 marks the last limit as reached; from then on `CanUpgrade` takes no more progress.
    if (m_AchProgressRecord >= m_EValue) {
        m_AchState = 1;
    }
}

void AchievmentManager::AchAnalysis(int nid, int value) {
    const auto entry = std::ranges::find(*m_AchData, nid, &AchievmentData::m_AchID);
    if (entry == m_AchData->end()) {
        return;
    }
    entry->addProgress(value);
    entry->m_AchReachLv += entry->thresholdsReached();
}

void AchievmentUnit::configure(engine::Attributes& attributes) {
    m_AchID = attributes.integer("id");
}

void AchievmentUnit::onStart() {
    bindClick(this, "ConfirmBtn", &AchievmentUnit::collect);
    setText(node(), "AchBar/Name", m_Ald.m_AchName);
    draw();
}

void AchievmentUnit::CanUpgrade(int value) {
    if (m_Ald.m_AchState == 1) {
        return;
    }
    m_Ald.addProgress(value);
    if (m_Ald.thresholdsReached() > 0) {
        ++m_Ald.m_CurAchLv;
    }
    if (m_Ald.m_AchReachLv < m_Ald.m_CurAchLv) {
        setReady(true);
    }
}

void AchievmentUnit::collect() {
    // The click stays bound at all times, so this flag is what keeps a level from being collected
    // early.
    if (!isCanUpgrade) {
        return;
    }
    ++m_Ald.m_AchReachLv;
    // The award grows by a fixed step with each collection, so `draw` shows +40 after +20.
    m_Ald.m_AchAward += kAwardPerLevel;
    draw();
    // With 3 levels earned and 1 collected, this click makes it 2 and the button stays ready; the
    // next makes it 3 and turns it off.
    setReady(m_Ald.m_CurAchLv != m_Ald.m_AchReachLv);
}

void AchievmentUnit::setReady(bool ready) {
    isCanUpgrade = ready;
    // The button's first child is the mark that shows it is ready.
    node().at("ConfirmBtn").child(0).setActive(ready);
}

void AchievmentUnit::draw() {
    const int level = m_Ald.m_AchReachLv;
    progression::markFirstChildren(node().at("AchStar"), level, true);
    // Both numbers are cast because a division of integers would give 0 for each level below the
    // maximum; 2 of 5 fills 0.4 of the bar.
    setFill(node(), "AchBar/Fill", static_cast<float>(level) / static_cast<float>(m_Ald.m_Max_AchLv));
    showOnlyChild(node().at("AchIcon"), level);
    setText(node(), "AchAward/Text", fmt::format("+{}", m_Ald.m_AchAward));

    // At the highest level nothing is left to collect, so the done icon takes the place of the
    // button and the award.
    const bool finished = level == m_Ald.m_Max_AchLv;
    setShown(node(), "ConfirmBtn", !finished);
    setShown(node(), "AchAward", !finished);
    setShown(node(), "OkIcon", finished);
}

void UIAchievementPanel::OnInit() {
    id = UIPanelID::ID_Achievement;
    showMode = UIShowMode::M_Hint;
    // The rows are gathered once here, so `AchUpdateValue` reaches none before the panel is set
    // up.
    for (AchievmentUnit* row : node().at("UpCtr/Scroll/Ach").allInChildren<AchievmentUnit>()) {
        m_AchUnitArray.emplace_back(row);
    }
    bindClick(this, "UpCtr/BackBtn", &UIAchievementPanel::close);
}

void UIAchievementPanel::AchUpdateValue(int achievementId, int value) {
    for (const auto& row : m_AchUnitArray) {
        if (row->m_AchID == achievementId) {
            row->CanUpgrade(value);
        }
    }
}

} // namespace game
