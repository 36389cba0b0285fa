// The bag's hero tab: five slots in party order. It is the only place where the party grows or changes; the party
// panels just tell it whom the player chose.
#pragma once

#include "engine/scene/component.h"
#include "game/frame/bus/ui_event.h"

#include <memory>
#include <vector>

namespace game {

class AddHeroUnit;
class FightHeroUnit;

class FB_FightHero : public engine::Component {
public:
    void onCreate() override;
    void onUpdate() override;

private:
    using Record = std::shared_ptr<HeroData>;

    void listen();
    void SaveInit();
    void addCard(const Record& hero);
    void showSlots();
    void refreshSlotPrice();
    /// Null unless that hero has a card.
    FightHeroUnit* cardOf(int heroId) const;

    void AddHero(const Record& nhd);
    void ReplaceHero(HeroSwap ids);
    Record GetNextHeroInfo(const Record& hero) const;
    void AutoHeroLevel();
    void ProInitHero();

    std::vector<engine::Handle<AddHeroUnit>> m_HeroUnits;
    /// The slot whose button opened the choice.
    engine::Handle<AddHeroUnit> m_tmpAddHeroUnit;
    /// The cards in slot order.
    std::vector<engine::Handle<FightHeroUnit>> m_fightHeroList;
    bool m_IsAtuo = false;
    /// The card that automatic levelling tries first.
    std::size_t m_iAutoIndex = 0;
};

} // namespace game
