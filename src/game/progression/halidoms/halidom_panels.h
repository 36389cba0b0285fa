// The small panels that the halidom cells open. Each fills itself from the message that follows its opening.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <memory>

namespace game {

struct HalidomData;
struct SkillCfgData;

/// One halidom in full, veiled by as much as is missing of its debris.
class UIHalidomPanel : public UIBasePanel {
public:
    void OnInit() override;

protected:
    virtual void ShowActiveHalidom(const std::shared_ptr<HalidomData>& halidom);
};

/// The same with its level.
class UIHalidomInfoPanel : public UIHalidomPanel {
private:
    void ShowActiveHalidom(const std::shared_ptr<HalidomData>& halidom) override;
};

/// Says what a halidom's next level asks for.
class UIHaliomUpTip : public UIBasePanel {
public:
    void OnInit() override;

private:
    void DisPlayDesc(const SkillCfgData& row);
};

/// Says that no more halidoms, or no more artifacts, can be dressed.
class UIEquipTipsPanel : public UIBasePanel {
public:
    void OnInit() override;
};

} // namespace game
