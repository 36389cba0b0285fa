// The hero book, where the player looks at every hero and spends on them outside the fight.
// This is its shell: the counters, the way back and the notice over a locked hero. `HB_HeroPanel` runs the pages.
#pragma once

#include "game/frame/bus/ui_event.h"
#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIHeroInfo : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

private:
    void SetValue();
    void SetLockInfo(BookLock lock);
};

} // namespace game
