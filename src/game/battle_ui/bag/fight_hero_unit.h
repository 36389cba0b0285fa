// A fielded hero's card in the fight bag, and the only place where gold buys levels.
// A level is seven purchases: six small steps, then the level itself with its skill point.
#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class HeroData;

class FightHeroUnit : public engine::Component {
public:
    /// The level that opens a hero's property page.
    static constexpr int kPropertyLevel = 60;

    void onCreate() override;
    void onUpdate() override;

    /// Shows this hero, alive.
    void ChangeHero(std::shared_ptr<HeroData> hero);
    /// Buys one step if the gold allows and the hero is still young; says whether it did.
    bool AutoLv();

    void HeroDie(bool dead);
    /// Whether all of the hero's skills have reached their last level.
    bool SkillMax() const;

    void InitHeroValue();
    /// The price and the button's face.
    void UpdateValueHero();
    void SetHpSlider();
    /// The star frame.
    void SetHeroIcon();
    void SetName();
    /// The badge of unspent skill points.
    void SkillCountNor();
    /// The health and damage of the hero on the field, bonuses included.
    void SetHeroData();

    std::shared_ptr<HeroData> m_HeroData;
    /// A dead hero's health bar stands still.
    bool IsDie = false;

private:
    bool isAffordable() const;
    void SetHeroValue();
    bool buyStep();
    void previewNextStep();
    void celebrateLevel();
    void UnLockSkill();
    void announceStep();
    void IconBtnLinsten();

    void showRecordStats();
    void showProgress();
    void SkillCountHint();

    engine::Handle<engine::Text> m_HeroHp;
    engine::Handle<engine::Text> m_HeroDMG;
    engine::Handle<engine::Text> m_NextDMGValue;
    engine::Handle<engine::Text> m_NextGoldValue;
    engine::Handle<engine::Image> m_HpSlider;
    engine::Handle<engine::Node> m_GradeBtn;
    engine::Handle<engine::Node> m_SkillCount;
    float m_fUpdateValueTimeRec = 0;
};

} // namespace game
