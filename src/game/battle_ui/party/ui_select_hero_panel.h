// The choice of a hero for an empty party slot: an entry for every hero, and a card that describes the selected one.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <memory>
#include <vector>

namespace game {

class HeroData;

class SelectheroUnit : public engine::Component {
public:
    /// Redraws the lock, the party mark, the portrait and its star frame.
    void UnLockIcon();
    void SelectHero(bool selected);

    std::shared_ptr<HeroData> m_HeroData;
};

/// Child 0 describes an unlocked hero and holds the button that chooses it; child 1 says how a locked one is won.
class SelectHeroInfo : public engine::Component {
public:
    void onCreate() override;

    void SetHeroInfo(SelectheroUnit& entry);
    /// Redraws the entry that is shown, if there is one.
    void UpdateCurHeroUnitInfo();
    /// Writes only the name and the description.
    void UpdateDescInfo(const SelectheroUnit& entry);

private:
    void ChoiseBtnLinsten();

    engine::Handle<SelectheroUnit> tmp;
};

class UISelectHeroPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

private:
    void select(SelectheroUnit& entry, bool selected);

    std::vector<engine::Handle<SelectheroUnit>> ShUnit;
    engine::Handle<SelectHeroInfo> ShInfo;
};

} // namespace game
