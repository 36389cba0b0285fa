// One free rune's cell. It cannot be dressed while it cools after being taken off, or while it is locked because the
// hero already wears a rune of its kind.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class Timepiece;
class UIRunePanel;
struct RuneData;

class RuneUnit : public engine::Component {
public:
    std::shared_ptr<RuneData> m_RuneData;
    bool m_IsCoolDown = false;
    bool m_Lock = false;

    void InitComponent();
    void SetRuneData(std::shared_ptr<RuneData> rune, UIRunePanel& panel);
    void UpdateText();
    /// Dims the cell, as all but the selected one are.
    void UnMesk(bool show);
    void LockUnit(bool lock);
    void SetCoolDowm(std::shared_ptr<Timepiece> timer);

    bool canBeDressed() const { return !m_IsCoolDown && !m_Lock; }
    /// Only while it cools.
    int secondsLeft() const;

private:
    void RuneBtnLinsten();
    void endCoolDown();

    engine::Handle<UIRunePanel> runePanel;
    std::shared_ptr<Timepiece> m_Timepiece;
};

} // namespace game
