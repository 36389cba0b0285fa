// Developer tools that play never reaches: ways to look into a fighting hero and to overwrite it, and the first way
// of putting one on the field.
#pragma once

#include "game/records/hero_more_data.h"
#include "game/records/skills/skill_cfg_data.h"

#include <vector>

namespace game {

class Hero;

/// Opens one hero up. `Type` 0 means the live block or list, and any other value the backup.
class HeroInspector {
public:
    using Skills = std::vector<SkillCfgData>;

    Skills m_SavedOldSkills;

    explicit HeroInspector(Hero& hero) : m_hero(hero) {}

    HeroMoreData GetHeroData(int Type) const { return block(Type); }
    void SetHeroData(int Type, const HeroMoreData& data) { block(Type) = data; }
    Skills& GetHeroSkills(int Type) const;
    void SetHeroSkills(int Type, Skills skills) { GetHeroSkills(Type) = std::move(skills); }
    void SaveOldSkillsData(const Skills& skills) { m_SavedOldSkills = skills; }

    /// The damage from stars, items and gear alone, without skills, states and adverts.
    float GetBaseHurt() const;
    /// All that is filed under a property, bonuses for single skills included.
    float HeroUpDateValue(int iKey) const;

private:
    HeroMoreData& block(int Type) const;

    Hero& m_hero;
};

namespace PartyTools {

/// The live block of a fielded hero; an empty one for any other.
HeroMoreData GetInGameHeroDataByID(int iID);

/// A new figure of the hero at the party's next slot. It has no record, so it only stands there.
Hero& CreateHeroByIDandLv(int iHeroID, int iLv);
/// The same, unless the party is full.
Hero* BuyHero(int iHeroID, int iLv);

} // namespace PartyTools
} // namespace game
