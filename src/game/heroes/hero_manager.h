// The party. It makes every configured hero once, fields up to five of them in slot order, and passes on what the
// screens ask of fielded heroes. A parked hero hears nothing: it reads its record when it next takes the field.
#pragma once

#include "engine/scene/node.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class Hero;
class HeroData;

class HeroManager : public engine::Component {
public:
    /// The fielded heroes in slot order.
    std::vector<engine::Handle<Hero>> m_HeroList;
    /// Where the slots are.
    std::vector<engine::Handle<engine::Node>> m_objHeroPosList;

    /// There is one from its first frame on.
    static HeroManager& Instance();
    static bool Exists();

    void onCreate() override;
    void onStart() override;

    /// A new figure from the hero's template, not yet set up for a record.
    Hero& makeFigure(int heroId, int level);
    /// Fields a hero in the next free slot. A sixth, an unknown or an already fielded hero is ignored.
    void BuyHero(const std::shared_ptr<HeroData>& nhd);
    /// Puts the record's hero in the slot of the fielded hero `id`.
    void ChangeHero(int id, const std::shared_ptr<HeroData>& nhd);
    /// Parks the whole party.
    void ResetHero();
    /// Null unless that hero is fielded.
    Hero* GetUsingHeroByID(int iHeroID) const;

    /// What a tap on the field deals: the party's damage times `ratio`.
    float GetHeroSumDmg(float ratio) const;

private:
    void PreLoadHero(const std::shared_ptr<HeroData>& nhd);
    /// Null for an unknown hero or one that is fielded.
    Hero* findParked(const HeroData& record) const;
    void field(Hero& hero, int slot, const std::shared_ptr<HeroData>& nhd);

    void UpdateHeroInfo(const std::shared_ptr<HeroData>& nhd);
    void MainSkillActive(int iHeroID);
    void DmgImmunity(float seconds);
    void overallDmg(float seconds);

    std::map<int, engine::Handle<Hero>> m_PreHeroDict;
};

} // namespace game
