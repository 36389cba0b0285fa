// A gauge that floats in the field and always faces the camera, such as a fighter's hit points.
// `<FieldBar size="0.62 0.1" color="#62d84e" frame="true"/>`; one without a frame can lie over another.
#pragma once

#include "engine/field/field_visual.h"

namespace engine {

class FieldBar : public FieldVisual {
public:
    float fill() const { return m_fill; }
    /// Clamped to 0..1; NaN counts as 0.
    void setFill(float fill);

    void configure(Attributes& attributes) override;
    void draw(const FieldView& view, int piece) override;

private:
    glm::vec2 m_size{0.62f, 0.1f};
    glm::vec4 m_color{1};
    float m_fill = 1;
    bool m_frame = true;
};

} // namespace engine
