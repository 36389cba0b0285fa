/// A fighter's body: a flat figure cut into parts that hang on bones and move with the node's `Animator`.
/// It faces the camera, flips with its node's heading and casts a soft shadow. `setEnabled(false)` hides it.
#pragma once

#include "engine/field/field_visual.h"

#include <memory>
#include <string>

namespace engine {

/// A skin: the colours of a figure that are swapped for others.
struct Material;
using MaterialRef = std::shared_ptr<const Material>;

/// Cached. A missing material is a fault and gives null.
MaterialRef loadMaterial(std::string_view path);

class Puppet : public FieldVisual {
public:
    Puppet();
    ~Puppet() override;

    /// Null shows the figure as it was drawn.
    void setMaterial(MaterialRef material);

    void configure(Attributes& attributes) override;
    void draw(const FieldView& view, int piece) override;

private:
    struct Figure;
    std::unique_ptr<Figure> m_figure;
};

} // namespace engine
