/*
 * Draws a gauge as up to three capsules laid over one another: the frame, the filled part and a
 * pale shine on it. The bar is placed by projecting the ground point below its node and raising it
 * on the screen from there. configure passes its fill through setFill, so draw can use it as a
 * share of the width without checking it.
 */
#include "engine/field/field_bar.h"

#include "engine/field/field_view.h"
#include "engine/resources/attributes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A box with round ends.
void fillCapsule(DrawList& list, Box box, Color color) {
    constexpr int kEndSteps = 5;
    const float radius = std::min(box.size().x, box.size().y) / 2;
    std::array<MeshVertex, 2 * (kEndSteps + 1)> outline;
    std::array<int, 3 * (outline.size() - 2)> fan{};
    // The first half of the outline runs from the top of the left end to its bottom, the second
    // from the bottom of the right end to its top. In a box narrower than it is high the ends are
    // squeezed to half its width, so a nearly empty gauge stays inside its box.
    for (int i = 0; i <= kEndSteps; ++i) {
        const glm::vec2 spoke =
            turned({0, 1}, 180.0f * static_cast<float>(i) / kEndSteps) * glm::vec2(radius, box.size().y / 2);
        outline.at(i) = {.position = glm::vec2(box.min.x + radius, box.centre().y) + spoke, .color = color};
        outline.at(i + kEndSteps + 1) = {.position = glm::vec2(box.max.x - radius, box.centre().y) - spoke,
                                         .color = color};
    }
    for (std::size_t i = 0; i < fan.size(); ++i) {
        // The triangles share point 0: 0 1 2, then 0 2 3, up to 0 10 11.
        fan[i] = i % 3 == 0 ? 0 : static_cast<int>(i / 3 + i % 3);
    }
    list.drawMesh({}, 0, outline, fan);
}

} // namespace

REGISTER_COMPONENT(FieldBar);

void FieldBar::configure(Attributes& attributes) {
    // Set first, as the base class falls back on it when no layer is given.
    m_layer = FieldLayer::Overlay;
    FieldVisual::configure(attributes);
    m_size = attributes.vec2("size", m_size);
    m_color = attributes.color("color", m_color);
    m_frame = attributes.flag("frame", m_frame);
    setFill(attributes.number("fill", m_fill));
}

void FieldBar::setFill(float fill) {
    m_fill = fill > 0 ? std::min(fill, 1.0f) : 0;
}

void FieldBar::draw(const FieldView& view, int /*piece*/) {
    constexpr Color kFrameColor{0.165f, 0.118f, 0.227f, 1};
    constexpr Color kShine{1, 1, 1, 0.35f};
    constexpr float kFrameShare = 0.22f;
    constexpr float kHeightShare = 0.94f;

    const Pose pose = node().worldPose();
    Spot spot = view.project({pose.position.x, 0, pose.position.z});
    if (!spot.inFront()) {
        return;
    }
    // Fighters face the camera and do not foreshorten, so neither may the bar's height, or a steep view sinks it.
    spot.screen.y += pose.position.y * kHeightShare * spot.scale;
    // A giant's bar grows far less than the giant.
    const glm::vec2 half = m_size * (spot.scale * std::sqrt(std::abs(pose.scale.y)) / 2);
    if (m_frame) {
        fillCapsule(view.list(), {spot.screen - half, spot.screen + half}, kFrameColor);
    }
    if (m_fill > 0) {
        // The margin comes from the height on both axes, so it is equally wide all round: half
        // sizes of 31 by 5 leave 28.8 by 2.8. It is kept without a frame too, so such a bar
        // matches the gauge of a framed one.
        const glm::vec2 inner = half - 2 * half.y * kFrameShare;
        Box gauge{spot.screen - inner, spot.screen + inner};
        gauge.max.x = gauge.at({m_fill, 0}).x;
        fillCapsule(view.list(), gauge, m_color);
        fillCapsule(view.list(), {gauge.at({0.04f, 0.55f}), gauge.at({0.96f, 0.9f})}, kShine);
    }
}

} // namespace engine
