// The tutorial's mask: it lies over the whole screen and swallows every tap but those on its target.
#pragma once

#include "engine/ui/pointer.h"

namespace game {

/// The node that hears a tap on the element: the button or panel around it, or else the element itself.
engine::Node& tapReceiver(engine::Node& element);

class GuideCtrl : public engine::Component, public engine::PointerFilter {
public:
    /// A tap passes only where it would land on the target.
    bool takesPointerAt(glm::vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint); }
    bool IsRaycastLocationValid(glm::vec2 screenPoint);

    /// Sets the mask closing in on its target.
    void Play();
    static glm::vec2 World2CanvasPos(engine::Node& canvas, glm::vec3 point);

protected:
    /// Draws the mask as it stands now.
    virtual void InitData() = 0;

    engine::Handle<engine::Node> m_Target;
    bool m_ShowAnim = false;

private:
    /// Set while the mask looks at what lies under it.
    bool m_probing = false;
};

/// Darkens all but a circle that closes in on the target. It stands beside an `engine::Spotlight`.
class CircleGuideCtrl : public GuideCtrl, public engine::ClickHandler {
public:
    void SetTarget(engine::Node& target);
    /// Forgets the target and opens the circle wide.
    void PlayOver();

    void configure(engine::Attributes& attributes) override;
    void onLateUpdate() override;
    /// A tap in the circle counts as one on the target, even if something else has come to cover it.
    void onPointerClick(const engine::PointerEvent& event) override;

private:
    void InitData() override;
    float finalRadius() const;
    void PlayShrinkAnim();

    /// The smallest circle; a large target gets a larger one.
    float m_Radius = 90;
    float m_startRadius = 700;
    float m_ShrinkTime = 0.5f;
    float m_CurrentRadius = 0;
    float shrinkVelocity = 0;
};

/// Lets a tutorial animation play at its own pace, whatever the game's speed.
class GuideAnimator : public engine::Component {
public:
    void onStart() override;
};

} // namespace game
