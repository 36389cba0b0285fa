// A fighter's body: a flat figure cut into parts that hang on bones and move with the node's `Animator`.
// It faces the camera, flips with its node's heading and casts a soft shadow. `setEnabled(false)` hides it.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/field/field_visual.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A skin: the colours of a figure that are swapped for others.
struct Material;
using MaterialRef = std::shared_ptr<const Material>;

/// Cached. A missing material is a fault and gives null.
MaterialRef loadMaterial(std::string_view path);

struct Rig;

class Puppet : public FieldVisual {
public:
    /// Null shows the figure as it was drawn.
    void setMaterial(const MaterialRef& material);

    void configure(Attributes& attributes) override;
    void submit(FieldView& view) override;
    void draw(const FieldView& view, int piece) override;

private:
    std::shared_ptr<const Rig> m_rig;
    /// The picture of each of the rig's parts.
    std::vector<Sprite> m_skin;
};

} // namespace engine
