// One halidom on the halidom page. It shows the debris collected until the halidom is whole, and from then on
// dresses, undresses and upgrades it. After undressing it must rest before it can be dressed again.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HalidomManager;
class Timepiece;
struct HalidomData;

class HalidomUnit : public engine::Component {
public:
    static constexpr float kCoolDownSeconds = 120;

    int m_HalidomID = 0;
    bool IsCoolDown = false;

    void initUI(int id, HalidomManager& manager);
    /// Draws the cell by its debris.
    void UpdateHadebris();
    /// Writes the name and description in the current language.
    void HalidomDesc();
    /// Whether the player has reached what the next level asks for.
    bool UnLockUpgradeConditions() const;

private:
    void SetHalidonInfo();
    void setDressed(bool dressed);
    void announceSkillBan() const;
    void showSecondsLeft(float seconds);
    void endCoolDown();

    void HalidomInfoBtnLinsten();
    void UpgradesHalidom();
    void HalidomDressLinsten();
    void HalidomUnloadLinsten();

    std::shared_ptr<HalidomData> m_tmpData;
    engine::Handle<HalidomManager> m_HalidomManager;
    std::shared_ptr<Timepiece> timepiece;
};

} // namespace game
