// The runes that nobody wears, opened from an empty hole to fill it.
// A rune that was just taken off cools here before it can be dressed again; a restart ends that wait.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <memory>
#include <vector>

namespace game {

class RuneHole;
class RuneUnit;
struct RuneData;

class UIRunePanel : public UIBasePanel {
public:
    static constexpr float kCoolDownSeconds = 120;

    /// Dims every cell.
    void freshRuneUI();
    /// Selects a cell and shows its rune.
    void SetRuneDataInfo(RuneUnit& cell);
    /// A cell has cooled down.
    void HideCoolDown(const RuneUnit& cell);

    void OnInit() override;
    void onUpdate() override;

private:
    RuneUnit& addCell(const std::shared_ptr<RuneData>& rune);
    void RuneDataSort();
    void GetHeroRuneHole(RuneHole* hole);
    void GetHeroID(int heroId) { m_HeroID = heroId; }
    void GetHeroRuneArray(const std::vector<int>& wornIds);
    void AddRune(const std::shared_ptr<RuneData>& rune) { addCell(rune); }
    void AddTmpRune(const std::shared_ptr<RuneData>& rune);
    void showDetail();
    void DisPlayCoolDown(int seconds);
    void DressbtnLinsten();
    void UpBtnLinsten();

    engine::Handle<engine::Node> m_ScPos;
    engine::Handle<engine::Node> m_detail;
    std::vector<engine::Handle<RuneUnit>> m_RuneUnits;
    engine::Handle<RuneUnit> m_CurRuneUnit;
    engine::Handle<RuneHole> m_CurRuneHole;
    int m_HeroID = 0;
    /// The selected rune was upgraded here: its upgrade button stays, also at the last level, until the next selection,
    /// so that it does not vanish from under the finger that pressed it.
    bool m_upgradedHere = false;
};

} // namespace game
