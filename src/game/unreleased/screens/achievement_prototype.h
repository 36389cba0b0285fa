// A prototype that play never reaches: one built-in achievement with five levels, from before the table-driven ones.
// Nothing feeds it progress, and collecting a level pays nothing.
#pragma once

#include "engine/scene/scene_local.h"
#include "game/frame/panels/ui_base_panel.h"

#include <string>
#include <vector>

namespace game {

struct AchievmentData {
    /// Leaves the record as it is for an unknown id.
    void SetValue(int id);
    /// How many of the five thresholds the progress has reached.
    int thresholdsReached() const;
    /// Adds to the progress; the last threshold finishes the achievement.
    void addProgress(int value);

    int m_AchID = 0;
    std::string m_AchName;
    int m_AchState = 0;   ///< 1 once it is finished.
    int m_AchReachLv = 0; ///< Levels collected.
    int m_CurAchLv = 0;   ///< Levels earned.
    int m_Max_AchLv = 0;
    int m_AchAward = 0;
    int m_AchProgressRecord = 0;
    int m_AValue = 0;
    int m_BValue = 0;
    int m_CValue = 0;
    int m_DValue = 0;
    int m_EValue = 0;
};

struct AchievmentEvent {
    int m_AchEventID = 0;
    int m_AchEventType = 0;
    int m_AchProgressRecord = 0;
    int m_AValue = 0;
    int m_BValue = 0;
    int m_CValue = 0;
    int m_DValue = 0;
    int m_EValue = 0;
    int m_CurValue = 0;
    int m_MaxValue = 0;
};

class AchievmentManager : public engine::Component {
public:
    static inline engine::SceneLocal<std::vector<AchievmentData>> m_AchData;

    /// Adds progress, and then a collected level for every threshold reached so far.
    static void AchAnalysis(int nid, int value);
};

/// A row of the panel, with a record of its own.
class AchievmentUnit : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override { m_Ald.SetValue(m_AchID); }
    void onStart() override;

    /// Adds progress. Past the first threshold every call earns one level, however far it goes.
    void CanUpgrade(int value);

    int m_AchID = 0;
    bool isCanUpgrade = false;
    AchievmentData m_Ald;

private:
    void collect();
    void setReady(bool ready);
    void draw();
};

class UIAchievementPanel : public UIBasePanel {
public:
    void OnInit() override;
    void AchUpdateValue(int achievementId, int value);

private:
    std::vector<engine::Handle<AchievmentUnit>> m_AchUnitArray;
};

} // namespace game
