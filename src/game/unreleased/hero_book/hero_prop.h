// A prototype that play never reaches: the earlier hero book's stat page, with a slot for each kind of equipment.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <string>

namespace game {

class HeroData;
struct EquData;

/// Its first child is the empty look, child n the frame of star n, and the last the item's icon.
class HeroEquimentUnit : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;

    void EquInit();
    void DressEquipment(std::shared_ptr<EquData> item);
    /// These draw a dressed slot: with its icon, or its frame alone.
    void SetEquIcon();
    void UpdateIcon();
    /// Opens the star-up panel on the item.
    void EquBtnLinsten();

    /// The kind of item that it takes.
    int m_Type = 0;
    bool isDress = false;
    std::shared_ptr<EquData> m_EquDate;
};

class HeroProp : public engine::Component {
public:
    void onCreate() override;
    void onStart() override;

    void SetEquInfo(const HeroData& hero);
    void SetValue(std::shared_ptr<HeroData> hero);
    /// Shows the same hero again, with short forms of its hit points and damage.
    void UpdateHeroProp();

private:
    void writeStats(std::string (*bigNumber)(float));
    void UpdateEquFrame();
    std::shared_ptr<EquData> GetNextEqudata(const std::shared_ptr<EquData>& item) const;

    std::vector<engine::Handle<HeroEquimentUnit>> HeroEquiments;
    /// The slots in the order in which they first showed an item.
    std::vector<engine::Handle<HeroEquimentUnit>> m_TmpHe;
    std::shared_ptr<HeroData> m_CurHeroData;
};

} // namespace game
