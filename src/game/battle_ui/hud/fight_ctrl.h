// The stage bar and the row of skill buttons. Because it hears of every wave, it also reports the stages reached.
#pragma once

#include "engine/scene/component.h"
#include "game/frame/bus/ui_event.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class HeroSkillBtn;

class FightCtrl : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onStart() override;

private:
    // The stage bar
    void SetMonstenWaveCount(int count);
    void beginBossFight();
    void TimePer();
    void SetLevelInfo(int lv, int wave);
    void drawStage(int lv, int wave);
    /// Shows as many wave marks as the stage has waves.
    void LvProgress(int waves);
    void SetProgress(int wave);
    void SetHpBar(float share);
    void ProLevelInfo();
    void ResetBuff();

    // The skill buttons
    void listenForSkills();
    /// Null unless a button holds that hero's skill.
    HeroSkillBtn* buttonOf(int heroId) const;
    void SetSkill(const SkillCfgData& nsg);
    void ResetOneSkillCD();

    /// The root of the bar's widgets.
    engine::Handle<engine::Node> m_Hpbar;
    engine::Handle<engine::Image> m_HpSlider;
    engine::Handle<engine::Node> m_BossLevel;
    std::vector<engine::Handle<HeroSkillBtn>> m_HeroSkills;
    /// A halidom bans every skill, which one hero's thaw must not lift.
    bool m_partyBanned = false;
    /// The double-time item runs.
    bool m_bDoubleTime = false;
};

} // namespace game
