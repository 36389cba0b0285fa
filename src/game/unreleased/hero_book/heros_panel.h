// A prototype that play never reaches: the earlier hero book, with a stat page and the live book's gem page.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <string>

namespace game {

class HeroData;
class HeroUnit;

class HerosPanel : public engine::Component {
public:
    void onCreate() override;
    void onStart() override { UpdateHeroInfo(); }
    void UpdateHeroInfo();

private:
    void addCell(int heroId);
    void bindTab(const std::string& toggle, const std::string& page);
    void select(HeroUnit& cell);
    void showStats(const std::shared_ptr<HeroData>& hero);
    void UpdateIcon(int count);
    /// A star for free, whatever the hero's gear; it changes no stat.
    void UpgradeBtnLinsten();

    std::vector<engine::Handle<HeroUnit>> HeroUnits;
    engine::Handle<HeroUnit> m_CurHeroUnit;
};

/// A hero's name beside the icon of its kind.
class HeroInfo : public engine::Component {
public:
    void SetHeroInfo(std::string_view name, int type);
};

} // namespace game
