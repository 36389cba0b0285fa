// What everything that is drawn in the 3D field has in common.
// Visuals do no work per frame: each works out its looks from its age when it is drawn.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class DrawList;
class FieldView;

/// Layers are drawn in this order, and within `Standing` and `Overlay` from far to near.
enum class FieldLayer { Sky, Ground, Floor, Standing, Overlay };

class FieldVisual : public Component {
public:
    /// Seconds played since it was last shown.
    double age() const;
    void restart();
    float speed() const { return m_speed; }
    /// How fast it plays; its age so far is kept.
    void setSpeed(float speed);
    /// Plays on real time instead of game time.
    void setRealTime(bool realTime);

    /// Adds itself, or each of its pieces, to the view's drawing order.
    virtual void submit(FieldView& view);
    virtual void draw(const FieldView& view, int piece) = 0;

    void configure(Attributes& attributes) override;
    void onEnable() override;
    void onDisable() override;

protected:
    FieldLayer m_layer = FieldLayer::Standing;
    /// World units by which it is sorted nearer than it stands.
    float m_bias = 0;

private:
    double clock() const;

    double m_since = 0;
    double m_ageBefore = 0;
    float m_speed = 1;
    bool m_realTime = false;
};

/// Draws the field as the main camera sees it; nothing without one.
void drawField(DrawList& list);

} // namespace engine
