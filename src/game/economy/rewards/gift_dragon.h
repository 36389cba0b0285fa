// A dragon that circles over the field for a minute, ten minutes after it last left. A tap makes it drop a gift box.
#pragma once

#include "engine/resources/template.h"
#include "engine/scene/scene_local.h"
#include "engine/tween/tween.h"
#include "game/frame/singleton.h"

#include <array>

namespace game {

class GiftDragon : public SingletonMono<GiftDragon> {
public:
    engine::TemplateRef m_pfbBox;

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// Calls the dragon now, unless it is here or was just sent away.
    void Test();

private:
    /// One degree a frame about the middle of the field.
    void circle();
    void ShowOrHide();
    void appear();
    void RayDetection();
    bool isAt(glm::vec2 screenPoint) const;
    void dropGift();
    void SetGiftDragonHide();

    engine::Routine SetDiagonSound();
    engine::Routine WaitTimeHide(bool stay);
    void climbAway();
    void changeHeight(float from, float to);
    void setHeight(float height);
    void setPresent(bool present);
    void beginWaiting();

    /// Set for a moment after the dragon was sent away.
    static inline engine::SceneLocal<bool> m_bIsAppear;

    /// The gift that it carries, its body, and the glow that invites the tap.
    std::array<engine::Handle<engine::Node>, 3> m_objDragon;
    /// Taps count within `m_tapRadius` of this node, while it is active.
    engine::Handle<engine::Node> m_collider;
    float m_tapRadius = 1;
    /// The height and the radius of its circle, from where the template puts it.
    float m_fPosY = 0;
    float m_radius = 0;
    int m_degrees = 0;
    /// Real time at which it last left.
    double m_iTime = 0;
    /// It is away, and may come.
    bool m_bIs = true;
    /// Tells the sound routine to finish: with the tap sound while `m_bIsUnClick` is set, else silently.
    bool m_bIsSoundPlay = false;
    bool m_bIsUnClick = true;
    engine::TaskHandle m_visit;
    engine::Tween m_climb;
};

} // namespace game
