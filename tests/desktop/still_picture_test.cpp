#include "desktop/cover_picture.h"
#include "desktop/renderer.h"
#include "desktop/sdl_fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::Color;
using engine::Quad;

Quad box(float left, float bottom, float right, float top) {
    return {glm::vec2(left, top), {right, top}, {right, bottom}, {left, bottom}};
}

/// A field at a frame: sky, a cloud that drifts, two wide hills in front of it that let it show through, and a
/// fighter that moves at every frame.
/// A hedge in front of the ground can be added.
void drawField(engine::DrawList& list, int frame, float cloudAt, bool hedge = false) {
    list.fillQuad(box(0, 0, 1080, 1920), {0.3f, 0.5f, 0.9f, 1});
    list.fillQuad(box(cloudAt, 1200, cloudAt + 400, 1500), {1, 1, 1, 0.8f});
    list.fillQuad(box(0, 600, 1080, 1400), {0.2f, 0.7f, 0.2f, 0.5f});
    list.fillQuad(box(0, 0, 1080, 900), {0.5f, 0.4f, 0.1f, 1});
    if (hedge) {
        list.fillQuad(box(0, 700, 1080, 1000), {0.1f, 0.4f, 0.1f, 1});
    }
    const auto x = static_cast<float>(100 + frame * 30);
    list.fillQuad(box(x, 300, x + 200, 700), {0.9f, 0.1f, 0.1f, 1});
}

class StillPicture : public testing::Test {
protected:
    static constexpr glm::ivec2 kSize{270, 480};

    struct Screen {
        engine::Bitmap pixels{kSize};
        desktop::SurfacePtr surface = desktop::viewAsSurface(pixels);
    };

    static void drawWith(desktop::Renderer& renderer, int frame, float cloudAt, bool hedge = false) {
        drawField(renderer.beginFrame({0, 0, kSize.x, kSize.y}), frame, cloudAt, hedge);
        renderer.endFrame();
        SDL_RenderFlush(renderer.sdl());
    }

    /// The largest difference in a channel between the pictures.
    static int difference(const engine::Bitmap& one, const engine::Bitmap& other) {
        int most = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                const engine::Pixel a = one.at(x, y);
                const engine::Pixel b = other.at(x, y);
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return most;
    }

    desktop::SdlFonts m_fonts;
};

/// The window keeps a picture of the scenery and, when only the clouds drift, paints them beneath a picture of what
/// lies in front of them. Each frame must look as if it had been drawn in full.
TEST_F(StillPicture, FramesDrawnOverTheKeptSceneryLookAsIfDrawnInFull) {
    Screen kept;
    desktop::Renderer keeping(SDL_CreateSoftwareRenderer(kept.surface.get()), m_fonts);
    const float clouds[] = {100, 100, 100, 110, 120, 120, 130};
    for (int frame = 0; frame < static_cast<int>(std::size(clouds)); ++frame) {
        drawWith(keeping, frame, clouds[frame]);
        Screen whole;
        desktop::Renderer once(SDL_CreateSoftwareRenderer(whole.surface.get()), m_fonts);
        drawWith(once, frame, clouds[frame]);
        EXPECT_LE(difference(kept.pixels, whole.pixels), 3) << "frame " << frame;
        if (frame >= 2) {
            EXPECT_TRUE(keeping.keepsStillPicture()) << "frame " << frame;
        }
    }
}

/// The first picture kept can hold the sky alone, taken as a cloud drifted. The clouds go on drifting every few
/// frames, and the hills and the ground in front of them must still be kept, and so must a hedge planted later in
/// front of them, not drawn anew at every frame.
TEST_F(StillPicture, WhatStandsInFrontOfTheCloudsIsKeptThoughTheyNeverStayPutForLong) {
    Screen kept;
    desktop::Renderer keeping(SDL_CreateSoftwareRenderer(kept.surface.get()), m_fonts);
    constexpr int kFrames = 160;
    constexpr int kHedgeFrom = 80;
    constexpr int kFramesBetweenDrifts = 4;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto cloudAt = static_cast<float>(100 + (frame + kFramesBetweenDrifts - 1) / kFramesBetweenDrifts * 5);
        drawWith(keeping, frame, cloudAt, frame >= kHedgeFrom);
        if (frame == 1) {
            ASSERT_EQ(keeping.stillTriangles(), 2U) << "the sky alone";
        }
        if (frame == kHedgeFrom - 1) {
            // Sky, cloud, hills and ground, two triangles each; only the fighter is drawn anew.
            EXPECT_EQ(keeping.stillTriangles(), 8U);
        }
        if (frame % 10 == 9) {
            Screen whole;
            desktop::Renderer once(SDL_CreateSoftwareRenderer(whole.surface.get()), m_fonts);
            drawWith(once, frame, cloudAt, frame >= kHedgeFrom);
            EXPECT_LE(difference(kept.pixels, whole.pixels), 3) << "frame " << frame;
        }
    }
    EXPECT_EQ(keeping.stillTriangles(), 10U) << "and the hedge";
}

/// A fighter that stands still for a frame is kept with the scenery. Once it moves again it must be let go, not
/// painted into the picture anew at every frame, which costs more than drawing it.
TEST_F(StillPicture, AFighterKeptWhileItStoodStillIsLetGoWhenItMoves) {
    Screen kept;
    desktop::Renderer keeping(SDL_CreateSoftwareRenderer(kept.surface.get()), m_fonts);
    constexpr float kCloudAt = 100;
    for (int frame = 0; frame < 6; ++frame) {
        // It stands still from the first frame to the second.
        const int step = std::max(frame - 1, 0);
        drawWith(keeping, step, kCloudAt);
        if (frame == 1) {
            ASSERT_EQ(keeping.stillTriangles(), 10U) << "the fighter with the scenery";
        }
        Screen whole;
        desktop::Renderer once(SDL_CreateSoftwareRenderer(whole.surface.get()), m_fonts);
        drawWith(once, step, kCloudAt);
        EXPECT_LE(difference(kept.pixels, whole.pixels), 3) << "frame " << frame;
    }
    // Sky, cloud, hills and ground.
    EXPECT_EQ(keeping.stillTriangles(), 8U);
}

TEST(CoverPicture, ColoursAreDividedByTheirCover) {
    struct Case {
        std::uint32_t pixel;
        std::uint32_t divided;
    };
    const Case cases[] = {
        {0xff204080, 0xff204080}, // opaque stays
        {0x80102040, 0x80204080}, // half covered doubles
        {0x00102040, 0x00000000}, // nothing covered is clear
        {0x40ff0000, 0x40ff0000}, // more light than cover stays at the brightest
        {0x01010000, 0x01ff0000},
    };
    for (const Case& test : cases) {
        std::uint32_t pixel = test.pixel;
        desktop::divideByCover(std::span(&pixel, 1));
        EXPECT_EQ(pixel, test.divided) << std::hex << test.pixel;
    }
}

/// Beneath the cover, the clouds are painted only within this rectangle.
TEST(CoverPicture, OnlyPixelsThatAreNotOpaqueLetAnythingShowThrough) {
    constexpr std::uint32_t o = 0xff102030; // opaque
    constexpr std::uint32_t h = 0x80102030; // half covered
    constexpr std::uint32_t c = 0x00000000; // clear
    struct Case {
        const char* name;
        std::vector<std::uint32_t> pixels;
        int width;
        SDL_Rect open;
    };
    const Case cases[] = {
        {"all opaque", {o, o, o, o, o, o}, 3, {0, 0, 0, 0}},
        {"all clear", {c, c, c, c, c, c}, 3, {0, 0, 3, 2}},
        {"sky above hills", {c, c, c, h, o, h, o, o, o}, 3, {0, 0, 3, 2}},
        {"a gap in the middle", {o, o, o, o, o, h, c, o, o, o, o, o}, 4, {1, 1, 2, 1}},
        {"corners apart", {h, o, o, o, o, o, o, o, c}, 3, {0, 0, 3, 3}},
        {"one half-covered pixel at the end", {o, o, o, o, o, h}, 3, {2, 1, 1, 1}},
        {"no pixels", {}, 3, {0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        const SDL_Rect open = desktop::seenThrough(test.pixels, test.width);
        EXPECT_TRUE(SDL_RectEquals(&open, &test.open))
            << test.name << ": " << open.x << "," << open.y << " " << open.w << "×" << open.h;
    }
}

} // namespace
