/*
 * Shows the list of tasks or of achievements, depending on the tab, and can leave out claimed
 * tasks. OnInit has the two managers create the rows inside the scroll views. Each time the panel
 * is enabled it rewinds both lists and redraws the rows, as progress may have changed since the
 * last time.
 */
#include "game/economy/missions/mission_panel.h"

#include "game/economy/economy_helpers.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/frame/panels/ui_helpers.h"

namespace game {

REGISTER_COMPONENT(MissionPanel);

void MissionPanel::OnInit() {
    id = UIPanelID::ID_Mission;
    showMode = UIShowMode::M_Hint;
    m_objMissionScroll = node().get<engine::ScrollView>("MissionScroll");
    m_objMissionScroll2 = node().get<engine::ScrollView>("MissionScroll2");

    // Only the tab that turns on makes the sound. The lists are set on either report, because
    // showChosenTab reads both toggles afresh.
    const auto tabChanged = [this](bool on) {
        if (on) {
            PlayOpenSoundTwo();
        }
        showChosenTab();
    };
    m_toggleTask = bindToggle(this, "Up/Single/Task", tabChanged);
    m_toggleAchievement = bindToggle(this, "Up/Single/Achievement", tabChanged);
    m_btnShowOrHide = bindToggle(this, "Up/ShowOrHide", [this](bool /*on*/) {
        PlayOpenSoundTwo();
        filterTasks();
    });
    bindClick(this, "Up/CloseBtn", &MissionPanel::closeWithSound);

    TaskManager::Instance().FoundAllTaskEntry(m_objMissionScroll->content());
    AchievementManager::Instance().FoundAllAchievementEntry(m_objMissionScroll2->content());
}

void MissionPanel::onEnable() {
    rewindList(*m_objMissionScroll);
    rewindList(*m_objMissionScroll2);
    TaskManager::Instance().UpdateTaskUI();
    AchievementManager::Instance().ChangeAchievementUI();
    showChosenTab();
    filterTasks();
}

// The filter button belongs to the tasks and goes away with their list.
void MissionPanel::showChosenTab() {
    m_objMissionScroll->node().setActive(m_toggleTask->isOn());
    m_btnShowOrHide->node().setActive(m_toggleTask->isOn());
    m_objMissionScroll2->node().setActive(m_toggleAchievement->isOn());
}

void MissionPanel::filterTasks() {
    const TaskManager& tasks = TaskManager::Instance();
    // Row i shows task i, so both lists must keep the same order. Each row is set either way,
    // which brings claimed tasks back when the filter is turned off.
    for (std::size_t i = 0; i < tasks.m_listObj.size(); ++i) {
        tasks.m_listObj[i]->setActive(!(m_btnShowOrHide->isOn() && isClaimed(*tasks.m_listTaskData.at(i))));
    }
}

} // namespace game
