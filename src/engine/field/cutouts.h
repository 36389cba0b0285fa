// Flat pictures that stand or lie in the field and play their own curves from the moment they are shown.
// Effects, auras and single props are made of these; docs/engine.md lists the attributes.
#pragma once

#include "engine/field/field_visual.h"

#include <memory>
#include <vector>

namespace engine {

class Cutouts : public FieldVisual {
public:
    void configure(Attributes& attributes) override;
    void submit(FieldView& view) override;
    void draw(const FieldView& view, int piece) override;

    struct Piece;

private:
    /// A piece's own time, or a negative number while it is not shown.
    float timeOf(const Piece& piece) const;
    glm::vec3 startOf(const Piece& piece) const;
    glm::vec3 placeOf(const Piece& piece, float time) const;

    std::shared_ptr<const std::vector<Piece>> m_pieces;
};

} // namespace engine
