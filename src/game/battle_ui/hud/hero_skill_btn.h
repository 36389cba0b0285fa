// The button that releases one hero's main skill. It shows the skill's cool-down or, while the hero is dead, the
// time until it revives.
#pragma once

#include "engine/scene/component.h"
#include "game/records/skills/skill_cfg_data.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class HeroSkillBtn : public engine::Component {
public:
    void onCreate() override;

    /// Takes a skill, or a new level of the one that it holds; a running cool-down goes on, as the hero's does.
    void SkillInit(const SkillCfgData& nsd);
    /// Takes the skill of the hero who replaced its own, ready for use.
    void ChangeSkill(const SkillCfgData& nsd);
    /// Becomes free for the next hero who joins.
    void ReSetSkillBtn();

    void HeroDie();
    void HeroReborn();
    void ReducedSkillCD(float timer);
    void BanSkill(bool result);

    int heroId() const { return m_SkillCfgData.m_iHeroID; }
    bool isReady() const { return m_isActive && m_HeroIsLife && !m_isTime && !IsBan; }

    /// It holds a skill.
    bool m_isActive = false;
    bool m_SpecialStatue = true;
    SkillCfgData m_SkillCfgData;

private:
    void CurSkillLinsten();
    void runCoolDown();
    engine::Routine CountDown();
    engine::Routine CountDieDown(float HeroReBornTime);
    void DisPlayText(float cd);
    void stopCountdown();
    void redraw();

    engine::Handle<engine::Node> m_sIm;
    engine::Handle<engine::Node> m_Lock;
    engine::Handle<engine::Text> m_TimeText;
    engine::Handle<engine::Image> m_SkillICon;
    /// Seconds of cool-down left. They stand still while the hero is dead.
    float m_CurDisPlayTime = 0;
    bool m_isTime = false;
    bool m_HeroIsLife = true;
    bool IsBan = false;
    engine::TaskHandle m_countdown;
};

} // namespace game
