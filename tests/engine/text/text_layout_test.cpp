/*
 * Tests lay out short texts without fonts, so that widths follow from simple arithmetic, and check
 * where lines break, how far text shrinks to fit its box, and which marks are obeyed or left as
 * text. A helper turns the glyph positions back into a string with a sign at each break.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// At size 20 and without fonts, a Latin character is 10 wide and a Chinese one 20. '|' stands between lines.
std::string brokenAt(std::string_view text, float width) {
    // A least scale of 1 forbids shrinking, so a text that is too wide has to break.
    const TextLayout layout = layOutText(text, {.size = 20, .leastScale = 1}, {width, 1000}, nullptr);
    std::string lines(text);
    // Goes from the back, so that an inserted sign doesn't shift the source positions of the
    // glyphs still to be looked at.
    for (std::size_t i = layout.glyphs.size() - 1; i > 0; --i) {
        if (layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) {
            lines.insert(layout.glyphs[i].source, "|");
        }
    }
    return lines;
}

TEST(TextLayout, BreaksLatinAtWordsAndChineseAnywhereButBeforePunctuation) {
    // The nine characters before the gap fill the 90 exactly; the space after them may hang over
    // the edge.
    EXPECT_EQ(brokenAt("five keep watch", 90), "five keep |watch");
    EXPECT_EQ(brokenAt("cool-down -15", 60), "cool-|down |-15");
    EXPECT_EQ(brokenAt("unbreakable", 50), "unbre|akabl|e");
    EXPECT_EQ(brokenAt("a\nb", 500), "a\n|b");
    // Four characters would fit into 80, but the comma would then begin the next line, so the
    // character before it moves down too.
    EXPECT_EQ(brokenAt("五人守夜，不眠", 80), "五人守|夜，不眠");
    EXPECT_EQ(brokenAt("伤害150%", 60), "伤害|150%");
    // Even with no width at all, each line takes one character, so the layout comes to an end.
    EXPECT_EQ(brokenAt("ab", 0), "a|b");
}

TEST(TextLayout, ShrinksOnlyWhenItMust) {
    // The text is exactly 100 wide. A box lower than the one line is no reason to shrink.
    EXPECT_EQ(layOutText("ten chars!", {.size = 20}, {100, 10}, nullptr).scale, 1);

    const TextLayout tight = layOutText("ten chars!", {.size = 20}, {82, 24}, nullptr);
    EXPECT_EQ(tight.lines, 1);
    // At 0.8 the ten characters take 80 of the 82.
    EXPECT_NEAR(tight.scale, 0.8f, 0.001f);

    // The least scale holds even where the text still doesn't fit.
    EXPECT_EQ(layOutText("unbreakable", {.size = 20, .leastScale = 0.5f}, {5, 5}, nullptr).scale, 0.5f);
}

TEST(TextLayout, MarksNestAndAQuadLeavesAGap) {
    const auto glyphs =
        layOutText("<size=60><color=#ff000080>a<b>b</b></color>c</size><quad name=x size=30 width=1 />d", {.size = 20},
                   {1000, 100}, nullptr)
            .glyphs;
    ASSERT_EQ(glyphs.size(), 5U);
    // The last two hex digits are the opacity: 80 in hex is 128 of 255.
    EXPECT_EQ(glyphs[0].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(glyphs[1].weight, FontWeight::Heavy);
    // Closing the colour leaves the size mark around it in force, while the glyph has no colour of
    // its own any more.
    EXPECT_EQ(glyphs[2].size, 60);
    EXPECT_FALSE(glyphs[2].color);
    // The quad is a glyph itself, and its advance is its size times its width: 30 * 1.
    EXPECT_EQ(glyphs[4].pen.x - glyphs[3].pen.x, 30);
    EXPECT_EQ(glyphs[4].size, 20);
}

TEST(TextLayout, WhatIsNoMarkStaysText) {
    // A mark with a value that can't be read is kept whole, and so is a character cut off in the
    // middle of its bytes.
    for (const std::string text : {"a < b > c", "<color=#12>x", "<size=big>", "1<2", "<", "<>", "cut \xE4\xBA"}) {
        EXPECT_EQ(stripMarks(text), text);
    }
    // A closing mark is removed even when nothing was opened, and an opening one even when it is
    // never closed.
    EXPECT_EQ(stripMarks("</color><i>五</i><color=blue>x"), "五x");
}

} // namespace
} // namespace engine
