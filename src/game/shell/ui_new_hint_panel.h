// A small picture book that introduces a feature when it unlocks.
// A hint stays queued until the player closes it, whatever else hides the panel meanwhile, and waits for a running
// guide.
#pragma once

#include "game/frame/panels/ui_base_panel.h"
#include "game/records/hint_type.h"

#include <deque>
#include <vector>

namespace game {

class UINewHintPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onDisable() override;

private:
    void GetHint(HintType hint);
    void SetHQuene(const std::vector<HintType>& hints);
    /// Shows the first unread hint, or closes.
    void showUnread();
    void SetHintGrap(HintType hint);
    void LeftBtnLinsten() { turnTo(CurCount - 1); }
    void RightBtnLinsten() { turnTo(CurCount + 1); }
    void turnTo(int page);
    void markRead();
    static void grantPendingRewards();
    void returnWhenFree();

    /// The unread hints; the first is the one shown.
    std::deque<HintType> hintTypes;
    bool m_halidomRead = false;
    /// The shown hint's pages, and the open one, counted from 1.
    engine::Handle<engine::Node> CurHintTranfom;
    int CurCount = 1;
    engine::TaskHandle m_return;
};

/// Opens the panel with this hint, after any that are still unread.
void showFeatureHint(HintType hint);
/// Brings the player back to a clear battle screen and explains a new feature there.
void interruptWithHint(HintType hint);

} // namespace game
