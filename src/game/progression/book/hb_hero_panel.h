// The hero book's list of heroes, the chosen one's star-up, and the tabs of its equipment, gems and runes.
// The pages are only faded out, never deactivated, so that they keep listening; the open one lies over the others.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace game {

class HeroData;
class HeroUnit;

/// A hero's star may rise once it owns a full set of equipment, every piece of it a star ahead.
bool equipmentAllowsStarUp(const HeroData& hero);

class HB_HeroPanel : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    void addHeroCell(int heroId);
    void bindTab(const std::string& toggle, const std::string& page);
    void select(HeroUnit& cell);
    void showSelectedHero();
    /// All but the runes and the star-up button.
    void showPages(const std::shared_ptr<HeroData>& hero);
    void UpdateHeroInfo();
    /// Draws the hero's stars.
    void SetHeroInfo(const HeroData& hero);
    void UpdateIcon(int count);
    /// Writes the price on the star-up button, and covers it unless it can be used.
    void UnLockUpgradeBtn();
    void UpgradeBtnLinsten();
    void OpenGemToggle();
    void OpenRuneTog();

    std::vector<engine::Handle<HeroUnit>> HeroUnits;
    engine::Handle<HeroUnit> m_CurHeroUnit;
    engine::Handle<engine::Node> m_UpgradeBtn;
    /// Holds the tabs and their pages.
    engine::Handle<engine::Node> m_EquGemManager;
    engine::Handle<engine::Node> m_HeroUnitParent;
};

} // namespace game
