// Rich text in a widget's rectangle (the marks are listed in text_layout.h).
// It wraps, shrinks when it would not fit, and is laid out again only when it or its rectangle changes.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/image.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Text : public Graphic {
public:
    /// With its marks.
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// What the player reads.
    std::string plainText() const { return stripMarks(shownText()); }

    float fontSize() const { return m_format.size; }
    void setOutlineColor(Color color) { m_outlineColor = color; }

    /// Where the bytes `begin` to `end` of `shownText()` lie in the node's coordinates: a box for each line.
    std::vector<Box> boxesOf(std::size_t begin, std::size_t end);
    /// Whether some of it lies outside the rectangle even at its smallest.
    bool overflows();
    /// The font's size after shrinking to fit.
    float fittedSize();

    void configure(Attributes& attributes) override;
    void draw(DrawList& list, const WidgetContext& context) override;

protected:
    /// A subclass may show something else than it was given.
    virtual const std::string& shownText() const { return m_text; }
    /// After each change of the text, the one from the template included.
    virtual void onTextChanged() {}

private:
    const TextLayout& layOut(glm::vec2 room);
    void drawGlyphs(DrawList& list, const WidgetContext& context, bool outline) const;
    void invalidate();

    std::string m_text;
    TextFormat m_format;
    float m_outline = 0;
    Color m_outlineColor{0};
    TextLayout m_layout;
    std::optional<glm::vec2> m_laidOutIn;
};

/// The current world measures text with `fonts`, which must outlive it.
void setFonts(Fonts* fonts);

} // namespace engine
