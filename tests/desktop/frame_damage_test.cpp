/*
 * Feeds FrameDamage one frame after another and checks which pixels it reports as changed. Most
 * tests build frames by hand from triangles and call take twice on one FrameDamage: the first call
 * has nothing to compare with and asks for the whole output, the second yields the region under
 * test. The region and the whole flag are handed in by the caller and filled by each call, so they
 * must be read before the next one. The last test looks at painted pixels instead, comparing a
 * renderer kept across frames with one made anew for each frame.
 */
#include "desktop/frame_damage.h"
#include "desktop/renderer.h"
#include "desktop/sdl_fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using desktop::FrameDamage;
using desktop::SoftwareFrame;

constexpr glm::ivec2 kDamagedOutput{200, 200};
constexpr SDL_Rect kDamagedAll{0, 0, kDamagedOutput.x, kDamagedOutput.y};
// The same shape as the 1080 by 1920 area that the last test draws in, at a quarter of its width
// and height, so a step of 40 units there comes to 10 pixels.
constexpr glm::ivec2 kDamagedScreen{270, 480};

/// An upright rectangle of a plain colour, in pixels.
struct Square {
    float x = 0;
    float y = 0;
    float size = 20;
    std::uint8_t red = 255;
};

// The order of the squares is the order of painting, and each adds two triangles. All share one
// texture and blend, so frames differ only in the place, size, colour and order of their squares.
SoftwareFrame frameOf(const std::vector<Square>& sprites) {
    SoftwareFrame frame;
    for (const Square& sprite : sprites) {
        const std::array<std::uint8_t, 4> color{sprite.red, 0, 0, 255};
        const SoftwareFrame::Vertex corners[] = {{{sprite.x, sprite.y}, color, {0, 0}},
                                                 {{sprite.x + sprite.size, sprite.y}, color, {1, 0}},
                                                 {{sprite.x + sprite.size, sprite.y + sprite.size}, color, {1, 1}},
                                                 {{sprite.x, sprite.y + sprite.size}, color, {0, 1}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        frame.add(1, engine::Blend::Alpha, corners, indices);
    }
    return frame;
}

bool holds(const desktop::Region& region, int x, int y) {
    return pixman_region32_contains_point(region.get(), x, y, nullptr) != 0;
}

/// The damage must hold every pixel that looks different, and should leave out what stayed put.
TEST(FrameDamage, HoldsWhatChangedBetweenFramesAndLeavesOutWhatStayedPut) {
    // Last in every frame below, so a square that comes or goes before it shifts its place in the
    // triangle list though not on the output. It covers 150 to 170 both ways, and the pixel at
    // 160, 160 is inside it.
    const Square still{150, 150};
    const Square red{10, 10};
    // Painted black, as frameOf sets no channel but red and this square's is 0. It covers 20 to 40
    // and the red one 10 to 30, so they overlap from 20 to 30, and swapping them changes the pixel
    // at 25, 25.
    const Square blue{20, 20, 20, 0};
    struct Case {
        const char* what;
        SoftwareFrame before;
        SoftwareFrame after;
        // Samples that the region must hold, not the full extent of the change. An empty list also
        // demands an empty region.
        std::vector<glm::ivec2> changed;
    };
    const Case cases[] = {
        {"nothing changed", frameOf({red, still}), frameOf({red, still}), {}},
        {"a square moved", frameOf({red, still}), frameOf({{60, 60}, still}), {{15, 15}, {65, 65}}},
        {"a square came", frameOf({still}), frameOf({red, still}), {{15, 15}}},
        {"a square went", frameOf({red, still}), frameOf({still}), {{15, 15}}},
        {"overlapping squares swapped", frameOf({red, blue, still}), frameOf({blue, red, still}), {{25, 25}}},
        {"a colour changed", frameOf({red, still}), frameOf({{10, 10, 20, 9}, still}), {{15, 15}}},
    };
    for (const Case& each : cases) {
        // New for each case, or the first frame would be compared with the last one of the case
        // before.
        FrameDamage damage;
        desktop::Region region;
        bool whole = false;
        damage.take(each.before, {0, 0}, kDamagedAll, kDamagedOutput, region, whole);
        EXPECT_TRUE(whole) << each.what << ": the first frame";
        damage.take(each.after, {0, 0}, kDamagedAll, kDamagedOutput, region, whole);
        ASSERT_FALSE(whole) << each.what;
        for (const glm::ivec2 pixel : each.changed) {
            EXPECT_TRUE(holds(region, pixel.x, pixel.y)) << each.what << " at " << pixel.x << ", " << pixel.y;
        }
        EXPECT_FALSE(holds(region, 160, 160)) << each.what << ": what stayed put";
        EXPECT_EQ(region.empty(), each.changed.empty()) << each.what;
    }
}

/// More triangles than the look ahead reaches come or go at once, as a shower of sparks does: the frames meet again
/// after them, and what follows, though it stayed put, is not painted anew.
TEST(FrameDamage, WhatFollowsManyTrianglesThatCameOrWentIsLeftOut) {
    const std::vector<Square> still{{150, 150}, {150, 100}};
    std::vector<Square> sparks;
    // Thirty squares make 60 triangles, in a strip from x 0 to 62 and y 10 to 14. The pixel at 5,
    // 12 checked below lies in it, far from the squares that stay.
    for (int spark = 0; spark < 30; ++spark) {
        sparks.push_back({static_cast<float>(spark * 2), 10, 4});
    }
    const auto showeredAfter = [&sparks, &still](std::vector<Square> first) {
        first.insert(first.end(), sparks.begin(), sparks.end());
        first.insert(first.end(), still.begin(), still.end());
        return frameOf(first);
    };
    const auto calmAfter = [&still](const Square& first) {
        std::vector<Square> all{first};
        all.insert(all.end(), still.begin(), still.end());
        return frameOf(all);
    };
    const SoftwareFrame calm = frameOf(still);
    const SoftwareFrame showered = showeredAfter({});
    struct Case {
        const char* what;
        SoftwareFrame before;
        SoftwareFrame after;
    };
    // In the third case a changed square comes right before the added triangles, so the frames
    // differ from their first triangle on and match again only at the still squares.
    const Case cases[] = {
        {"the sparks came", calm, showered},
        {"the sparks went", showered, calm},
        {"a square moved and the sparks came after it", calmAfter({100, 60}), showeredAfter({{100, 70}})},
    };
    for (const Case& each : cases) {
        FrameDamage damage;
        desktop::Region region;
        bool whole = false;
        damage.take(each.before, {0, 0}, kDamagedAll, kDamagedOutput, region, whole);
        damage.take(each.after, {0, 0}, kDamagedAll, kDamagedOutput, region, whole);
        ASSERT_FALSE(whole) << each.what;
        EXPECT_TRUE(holds(region, 5, 12)) << each.what << ": the sparks";
        EXPECT_FALSE(holds(region, 160, 160)) << each.what << ": what stayed put";
        EXPECT_FALSE(holds(region, 160, 110)) << each.what << ": what stayed put";
    }
}

/// A triangle that moved, its corners between pixels and its picture placed off the frame's origin: the damage holds
/// every pixel that it may touch in either frame, and one more on each side, up to the tile that the last one is in.
TEST(FrameDamage, HoldsEveryPixelOfATriangleThatMoved) {
    struct Case {
        const char* what;
        glm::vec2 from;
        glm::vec2 to;
        glm::ivec2 offset;
    };
    const Case cases[] = {
        {"on whole pixels", {40, 40}, {70, 52}, {0, 0}},
        {"ending within a pixel before a tile", {40.25f, 40}, {55.5f, 71.5f}, {0, 0}},
        {"reaching out of the frame", {-3.5f, -9.75f}, {30, 20}, {20, 20}},
        {"narrower than a pixel", {100.2f, 100.1f}, {100.7f, 100.9f}, {-13, 3}},
    };
    for (const Case& each : cases) {
        const auto frameAt = [](glm::vec2 shift, glm::vec2 from, glm::vec2 to) {
            const std::array<std::uint8_t, 4> color{255, 0, 0, 255};
            const SoftwareFrame::Vertex corners[] = {{from + shift, color, {0, 0}},
                                                     {glm::vec2(to.x, from.y) + shift, color, {1, 0}},
                                                     {to + shift, color, {1, 1}}};
            const int indices[] = {0, 1, 2};
            SoftwareFrame frame;
            frame.add(1, engine::Blend::Alpha, corners, indices);
            return frame;
        };
        // Whole pixels, so the corners keep their fractions. The widest triangle spans 33.5
        // pixels, less than 37, so the old and new places never overlap and each must be covered
        // on its own account.
        const glm::vec2 moved{37, 29};
        FrameDamage damage;
        desktop::Region region;
        bool whole = false;
        damage.take(frameAt({0, 0}, each.from, each.to), each.offset, kDamagedAll, kDamagedOutput, region, whole);
        damage.take(frameAt(moved, each.from, each.to), each.offset, kDamagedAll, kDamagedOutput, region, whole);
        ASSERT_FALSE(whole) << each.what;
        for (const glm::vec2 shift : {glm::vec2(0), moved}) {
            // Rounding down comes before the cast, which would cut -3.5 to -3 instead of -4. With
            // an offset of 20, that corner gives -4 + 20 - 1 = 15.
            const glm::ivec2 first = glm::ivec2(glm::floor(each.from + shift)) + each.offset - 1;
            // Inclusive, so the margin is already in it: a right edge at 55.5 touches pixel 55
            // last, and rounding up gives 56. The loops walk the whole bounding box, so the half
            // beyond the slanted side must be in the region too.
            const glm::ivec2 last = glm::ivec2(glm::ceil(each.to + shift)) + each.offset;
            for (int y = std::max(first.y, 0); y <= std::min(last.y, kDamagedOutput.y - 1); ++y) {
                for (int x = std::max(first.x, 0); x <= std::min(last.x, kDamagedOutput.x - 1); ++x) {
                    ASSERT_TRUE(holds(region, x, y)) << each.what << " at " << x << ", " << y;
                }
            }
        }
    }
}

// The same frame is handed over each time, so the offset, the clip or the call to forget is alone
// in causing a full repaint. Each step keeps the arguments of the one before except for what it
// tests.
TEST(FrameDamage, AllIsPaintedAnewWhenTheFrameGoesElsewhereOrIsForgotten) {
    FrameDamage damage;
    desktop::Region region;
    bool whole = false;
    const SoftwareFrame frame = frameOf({{10, 10}});
    damage.take(frame, {0, 0}, kDamagedAll, kDamagedOutput, region, whole);
    damage.take(frame, {5, 0}, kDamagedAll, kDamagedOutput, region, whole);
    EXPECT_TRUE(whole) << "moved";
    damage.take(frame, {5, 0}, {0, 0, 100, 100}, kDamagedOutput, region, whole);
    EXPECT_TRUE(whole) << "clipped elsewhere";
    damage.forget();
    damage.take(frame, {5, 0}, {0, 0, 100, 100}, kDamagedOutput, region, whole);
    EXPECT_TRUE(whole) << "forgotten";
    // Repeating the last call unchanged shows that forgetting lasts for one frame.
    damage.take(frame, {5, 0}, {0, 0, 100, 100}, kDamagedOutput, region, whole);
    EXPECT_FALSE(whole);
    EXPECT_TRUE(region.empty());
}

/// Frames painted anew only where they changed look as if each had been drawn in full: nothing is left behind where a
/// fighter was, or where one that moved behind another came out in front.
TEST(FrameDamage, FramesPaintedOnlyWhereTheyChangedLookAsIfDrawnInFull) {
    struct Screen {
        engine::Bitmap pixels{kDamagedScreen};
        // Made from the pixels, so it must be declared after them.
        desktop::SurfacePtr surface = desktop::viewAsSurface(pixels);
    };
    const auto draw = [](desktop::Renderer& renderer, int frame) {
        engine::DrawList& list = renderer.beginFrame({0, 0, kDamagedScreen.x, kDamagedScreen.y});
        // Heights grow upwards here: bottom is the smaller number.
        const auto box = [](float left, float bottom, float right, float top) {
            return engine::Quad{glm::vec2(left, top), {right, top}, {right, bottom}, {left, bottom}};
        };
        list.fillQuad(box(0, 0, 1080, 1920), {0.3f, 0.5f, 0.9f, 1});
        const auto x = static_cast<float>(100 + frame * 40);
        const engine::Quad fighter = box(x, 300, x + 200, 700);
        const engine::Quad other = box(300, 400, 500, 800);
        // The fighter walks behind the other at first, then in front of it.
        if (frame < 4) {
            list.fillQuad(fighter, {0.9f, 0.1f, 0.1f, 1});
            list.fillQuad(other, {0.1f, 0.1f, 0.9f, 0.7f});
        } else {
            list.fillQuad(other, {0.1f, 0.1f, 0.9f, 0.7f});
            list.fillQuad(fighter, {0.9f, 0.1f, 0.1f, 1});
        }
        // Half transparent, so painting it again without first repainting what lies under it would
        // darken it with each frame.
        list.fillQuad(box(0, 1700, 1080, 1920), {0.1f, 0.1f, 0.1f, 0.5f});
        renderer.endFrame();
        // SDL may hold drawing commands back, and the pixels are read straight from the surface
        // afterwards.
        SDL_RenderFlush(renderer.sdl());
    };
    desktop::SdlFonts fonts;
    Screen kept;
    desktop::Renderer keeping(SDL_CreateSoftwareRenderer(kept.surface.get()), fonts);
    for (int frame = 0; frame < 8; ++frame) {
        draw(keeping, frame);
        // With no earlier frame to build on, this renderer has to paint everything, which makes it
        // the reference.
        Screen whole;
        desktop::Renderer once(SDL_CreateSoftwareRenderer(whole.surface.get()), fonts);
        draw(once, frame);
        int most = 0;
        for (int y = 0; y < kDamagedScreen.y; ++y) {
            for (int x = 0; x < kDamagedScreen.x; ++x) {
                const engine::Pixel a = kept.pixels.at(x, y);
                const engine::Pixel b = whole.pixels.at(x, y);
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        // The limit is on the largest difference in one colour channel at any pixel. A fighter
        // left behind on the sky would be far over it: red 0.9 against 0.3 is about 153 levels of
        // 255.
        EXPECT_LE(most, 3) << "frame " << frame;
    }
}

} // namespace
