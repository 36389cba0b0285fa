// Pictures and plain colour in a widget's rectangle.
#pragma once

#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/ui/widget.h"

#include <string>

namespace engine {

/// What pictures and texts share.
class Graphic : public Widget, public Fadable {
public:
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }
    bool blocksTaps() const { return m_blocksTaps; }
    void setBlocksTaps(bool blocksTaps) { m_blocksTaps = blocksTaps; }

    void configure(Attributes& attributes) override;
    bool catchesPointer(glm::vec2 /*screenPoint*/) override { return m_blocksTaps; }
    void fadeTo(float alpha) override { setAlpha(alpha); }

protected:
    Color m_color{1};
    /// Kept free inside the rectangle.
    Edges m_margin;
    bool m_blocksTaps = false;
};

/// The side from which a partly filled image grows; the round ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, nine-sliced if it has a border, or plain colour without one. It blocks taps even when transparent.
/// Over the whole screen, a plain colour covers a wider window's sides too, and a sprite gives them `sides`.
class Image : public Graphic {
public:
    Image() { m_blocksTaps = true; }

    Sprite sprite() const { return m_sprite; }
    /// With a null sprite the image shows nothing.
    void setSprite(Sprite sprite);
    float fill() const { return m_fill; }
    /// Clamped to 0..1; not a number gives 0.
    void setFill(float fill);

    void configure(Attributes& attributes) override;
    void draw(DrawList& list, const WidgetContext& context) override;

private:
    Sprite m_sprite;
    bool m_plain = true;
    float m_fill = 1;
    Fill m_fillFrom = Fill::FromLeft;
    float m_borderScale = 1;
    bool m_stretch = false;
    /// Laid beside the screen while the image covers it; none by default.
    Color m_sides{0};
};

/// A second picture on a node, such as the glyph on a button: ornament that needs no child node.
class Icon : public Widget {
public:
    void setSprite(Sprite sprite) { m_sprite = sprite; }

    void configure(Attributes& attributes) override;
    void draw(DrawList& list, const WidgetContext& context) override;

private:
    Sprite m_sprite;
    glm::vec2 m_anchor{0.5f};
    glm::vec2 m_at{0};
    glm::vec2 m_size{0};
    Color m_color{1};
};

/// Colour over the whole rectangle except for a round hole with a soft edge, and over a wider window's sides when the
/// rectangle covers the screen. It blocks taps everywhere; add a `PointerFilter` to let some through.
class Spotlight : public Graphic {
public:
    Spotlight() { m_blocksTaps = true; }

    /// In screen points.
    void setCentre(glm::vec2 centre) { m_centre = centre; }
    void setRadius(float radius) { m_radius = radius; }
    glm::vec2 centre() const { return m_centre; }
    float radius() const { return m_radius; }

    void configure(Attributes& attributes) override;
    void draw(DrawList& list, const WidgetContext& context) override;

private:
    glm::vec2 m_centre = kScreenBox.centre();
    float m_radius = 0;
};

} // namespace engine
