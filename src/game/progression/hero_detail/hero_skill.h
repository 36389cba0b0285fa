// Where a hero's skill points are spent: on its tree of skills and, once those are high enough, on plain properties.
// The main skill opens two branches, and each other skill opens the next of its branch.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace game {

class HeroData;
class SkillUnit;

class HeroSkill : public engine::Component {
public:
    /// The sum of skill levels that opens the property page.
    static constexpr int kPropertyThreshold = 60;

    /// The hint that says why the property page is still closed.
    engine::Handle<engine::Node> m_Desc;

    void SetSkillinfo(std::shared_ptr<HeroData> hero);
    /// Offers the property page's toggle, or withdraws it.
    void OpenInfo(bool offered);

    void onCreate() override;
    void onEnable() override;

private:
    /// Spends points if the hero has that many.
    bool UpgradeSkills(int points);
    /// Opens what follows a raised skill, and hands the tree to the hero.
    void UnlockSkill(int raisedPlace);
    void UpdateHeroSkillInfo();
    /// Whether the skills have reached the threshold.
    bool IsEqual() const;
    void onInfoToggled(bool on);
    void closePropertyPage();
    void buyProperty(int HeroData::*count);
    /// Draws the points, spent and unspent, and then what they are worth.
    void SetHeroInfo();
    void DispLayInfo();

    std::vector<engine::Handle<SkillUnit>> m_Skills;
    std::shared_ptr<HeroData> m_HeroData;
};

} // namespace game
