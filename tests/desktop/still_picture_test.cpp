#include "desktop/compositor.h"
#include "desktop/cover_picture.h"
#include "desktop/renderer.h"
#include "desktop/sdl_fonts.h"
#include "desktop/still_picture.h"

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
            EXPECT_TRUE(keeping.stillPicture().triangles() > 0) << "frame " << frame;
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
            ASSERT_EQ(keeping.stillPicture().triangles(), 2U) << "the sky alone";
        }
        if (frame == kHedgeFrom - 1) {
            // Sky, cloud, hills and ground, two triangles each; only the fighter is drawn anew.
            EXPECT_EQ(keeping.stillPicture().triangles(), 8U);
        }
        if (frame % 10 == 9) {
            Screen whole;
            desktop::Renderer once(SDL_CreateSoftwareRenderer(whole.surface.get()), m_fonts);
            drawWith(once, frame, cloudAt, frame >= kHedgeFrom);
            EXPECT_LE(difference(kept.pixels, whole.pixels), 3) << "frame " << frame;
        }
    }
    EXPECT_EQ(keeping.stillPicture().triangles(), 10U) << "and the hedge";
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
            ASSERT_EQ(keeping.stillPicture().triangles(), 10U) << "the fighter with the scenery";
        }
        Screen whole;
        desktop::Renderer once(SDL_CreateSoftwareRenderer(whole.surface.get()), m_fonts);
        drawWith(once, step, kCloudAt);
        EXPECT_LE(difference(kept.pixels, whole.pixels), 3) << "frame " << frame;
    }
    // Sky, cloud, hills and ground.
    EXPECT_EQ(keeping.stillPicture().triangles(), 8U);
}

/// The still picture on its own, fed frames of quads in pixels, each quad a run of its own, all in white.
class StillPictureUnit : public testing::Test {
protected:
    static constexpr glm::ivec2 kSize{270, 480};
    using Color = std::array<std::uint8_t, 4>;

    StillPictureUnit() {
        for (int texture = 1; texture <= 5; ++texture) {
            m_compositor.create(texture, {1, 1});
            m_compositor.write(texture, {0, 0}, engine::Bitmap({1, 1}, {255, 255, 255, 255}));
        }
    }

    static void addQuad(desktop::SoftwareFrame& frame, int run, glm::vec2 from, glm::vec2 to, Color color) {
        const auto at = [&](float x, float y) {
            return desktop::SoftwareFrame::Vertex{.position = {x, y}, .color = color, .uv = {0.5f, 0.5f}};
        };
        const std::vector quad{at(from.x, from.y), at(to.x, from.y), at(to.x, to.y), at(from.x, to.y)};
        frame.add(run, engine::Blend::Alpha, quad, std::vector{0, 1, 2, 0, 2, 3});
    }

    /// Sky, a cloud, hills that let it show through and the ground, all wider than the window and moved by `pan`,
    /// and in front of them a fighter that moves at every frame.
    static desktop::SoftwareFrame field(int frame, float cloudAt, float pan = 0) {
        desktop::SoftwareFrame field;
        addQuad(field, 1, {pan - 135, 0}, {pan + 405, 480}, {80, 120, 230, 255});
        addQuad(field, 2, {pan + cloudAt, 60}, {pan + cloudAt + 100, 140}, {255, 255, 255, 200});
        addQuad(field, 3, {pan - 135, 100}, {pan + 405, 300}, {50, 180, 50, 128});
        addQuad(field, 4, {pan - 135, 250}, {pan + 405, 480}, {130, 100, 30, 255});
        const auto x = static_cast<float>(20 + frame * 5);
        addQuad(field, 5, {x, 300}, {x + 40, 380}, {230, 30, 30, 255});
        return field;
    }

    void take(desktop::SoftwareFrame frame, SDL_Rect viewport = {0, 0, kSize.x, kSize.y}, glm::ivec2 output = kSize) {
        m_still.take(frame, viewport, output);
    }

    desktop::Compositor m_compositor;
    desktop::StillPicture m_still{m_compositor};
};

/// Once the still part is let go of, so is the cover over the clouds that it held: a stale cover, kept on, would
/// have the still picture painted anew at every frame of a camera that pans, to be thrown away unused.
TEST_F(StillPictureUnit, ThePanningCameraPaintsNothingOnceTheStillPartIsLetGo) {
    constexpr int kPanFrames = 38;
    struct Case {
        const char* what;
        /// After the clouds' step, before the camera pans.
        std::function<void(desktop::StillPicture&)> then;
    };
    const Case cases[] = {
        {"the camera pans right after the clouds stepped", [](desktop::StillPicture&) {}},
        {"the ground's picture is written anew first", [](desktop::StillPicture& still) { still.forget(4); }},
    };
    for (const Case& test : cases) {
        m_still = desktop::StillPicture(m_compositor);
        int frame = 0;
        for (; frame < 10; ++frame) {
            take(field(frame, 100));
        }
        ASSERT_EQ(m_still.triangles(), 8U) << test.what << ": the scenery";
        take(field(frame++, 110));
        ASSERT_EQ(m_still.triangles(), 8U) << test.what << ": painted beneath the cover";
        test.then(m_still);
        const int before = m_still.targetSwitches();
        for (int step = 1; step <= kPanFrames; ++step) {
            take(field(frame++, 110, static_cast<float>(step * 5)));
        }
        EXPECT_EQ(m_still.triangles(), 0U) << test.what;
        EXPECT_EQ(m_still.targetSwitches() - before, 0) << test.what;
    }
}

/// A frame that goes elsewhere in the window, or into a window of another size, lets the cover go at once: painting
/// the pictures beneath it there only to throw them away cost four target switches.
TEST_F(StillPictureUnit, AChangeOfPlaceLetsTheCoverGoWithoutPainting) {
    struct Case {
        const char* what;
        SDL_Rect viewport;
        glm::ivec2 output;
    };
    const Case cases[] = {
        {"the viewport moved by 10 px", {10, 0, kSize.x, kSize.y}, {kSize.x + 10, kSize.y}},
        {"the viewport moved within the window", {10, 0, kSize.x - 10, kSize.y}, kSize},
        {"the window grew", {0, 0, kSize.x, kSize.y}, {kSize.x, kSize.y + 10}},
    };
    for (const Case& test : cases) {
        m_still = desktop::StillPicture(m_compositor);
        int frame = 0;
        for (; frame < 10; ++frame) {
            take(field(frame, 100));
        }
        take(field(frame++, 110));
        ASSERT_EQ(m_still.triangles(), 8U) << test.what << ": painted beneath the cover";
        const int before = m_still.targetSwitches();
        take(field(frame++, 110), test.viewport, test.output);
        EXPECT_EQ(m_still.targetSwitches() - before, 0) << test.what;
        EXPECT_EQ(m_still.triangles(), 0U) << test.what;
    }
}

/// What the still picture does with a frame, from what the frame shows of it.
TEST(StillPictureChoice, FollowsWhatTheFrameShows) {
    using desktop::StillPicture;
    using Paint = StillPicture::Choice::Paint;
    // Ten triangles cover the window.
    const auto share = [](std::size_t count) { return static_cast<double>(count) / 10; };
    struct Case {
        const char* what;
        StillPicture::Look look;
        StillPicture::Choice choice;
    };
    const Case cases[] = {
        {"the still part holds",
         {.kept = 8, .stillHolds = true, .heldBefore = true, .steady = 8, .keptInWholeRuns = 8},
         {}},
        {"more stays put than is kept, for the first frame",
         {.kept = 6, .stillHolds = true, .heldBefore = true, .steady = 8, .keptInWholeRuns = 6},
         {.growth = {8, 1}}},
        {"and for long enough",
         {.kept = 6, .stillHolds = true, .steady = 8, .keptInWholeRuns = 6, .growth = {8, 29}},
         {Paint::Keep, 8}},
        {"only a cloud behind moved, beneath the cover held",
         {.kept = 8, .heldBefore = true, .steady = 2, .keptInWholeRuns = 8, .movedFrom = 2, .coverFits = true},
         {Paint::KeepBeneathCover, 8}},
        {"the cloud moved with no cover yet",
         {.kept = 8, .heldBefore = true, .steady = 2, .keptInWholeRuns = 8, .movedFrom = 2, .coverWorth = true},
         {Paint::KeepBeneathCover, 8, true, 2}},
        {"a cover not worth its painting",
         {.kept = 8, .heldBefore = true, .steady = 2, .keptInWholeRuns = 8, .movedFrom = 7},
         {Paint::Keep, 8}},
        {"a frame elsewhere, the cover held", {.steady = 0, .coverFits = true}, {Paint::LetGo}},
        {"the first frame of a new place that stays put", {.steady = 6}, {Paint::Keep, 6}},
        {"too little stays put to be kept", {.steady = 3}, {Paint::LetGo}},
        {"what was kept moved as soon as it was painted",
         {.kept = 8, .steady = 2, .keptInWholeRuns = 8},
         {Paint::LetGo}},
    };
    for (const Case& test : cases) {
        StillPicture::Look look = test.look;
        look.share = share;
        EXPECT_TRUE(StillPicture::choose(look) == test.choice) << test.what;
    }
}

/// Copying the picture costs about as much as filling half of the window: less than that is drawn anew.
TEST_F(StillPictureUnit, OnlyAStillPartThatCoversEnoughOfTheWindowIsKept) {
    using desktop::StillPicture;
    struct Case {
        double share;
        std::size_t kept;
    };
    const Case cases[] = {{StillPicture::kShareWorthKeeping - 0.1, 0}, {StillPicture::kShareWorthKeeping + 0.1, 2}};
    for (const Case& test : cases) {
        m_still = StillPicture(m_compositor);
        const auto height = static_cast<float>(test.share * kSize.y);
        for (int frame = 0; frame < 3; ++frame) {
            desktop::SoftwareFrame scene;
            addQuad(scene, 1, {0, 0}, {kSize.x, height}, {80, 120, 230, 255});
            const auto x = static_cast<float>(20 + frame * 5);
            addQuad(scene, 2, {x, 300}, {x + 40, 380}, {230, 30, 30, 255});
            take(std::move(scene));
        }
        EXPECT_EQ(m_still.triangles(), test.kept) << test.share;
    }
}

/// The still picture is painted anew only in part where it can: beneath a cover that it shows already, only where that
/// lets anything show through; and over a copy of the picture behind the cover, where that still holds. Each time, it
/// must hold exactly what painting it whole would: the first triangles drawn in order, and beneath the cover, the
/// cover laid over those before it.
TEST_F(StillPictureUnit, WhatIsPaintedInPartIsWhatPaintingItWholeWould) {
    // A sky that lets the background show through, a cloud, hills in front that let both show through and the ground.
    constexpr std::size_t kCoverFrom = 4;
    constexpr std::size_t kStillPart = 8;
    struct Step {
        const char* what;
        float cloudAt;
        Color sky;
        Color ground;
        /// Whether the still picture then lies beneath the cover, or is painted whole.
        bool beneathCover;
    };
    constexpr Color kSky{80, 120, 230, 160};
    constexpr Color kOtherSky{200, 90, 60, 120};
    constexpr Color kThirdSky{20, 200, 90, 90};
    constexpr Color kGround{130, 100, 30, 255};
    constexpr Color kOtherGround{60, 60, 160, 255};
    const Step steps[] = {
        {"the scenery", 100, kSky, kGround, false},
        {"the cloud drifted, beneath a new cover", 110, kSky, kGround, true},
        {"it drifted on, beneath the cover shown", 120, kSky, kGround, true},
        {"the sky changed with it, and nothing behind the cloud holds", 130, kOtherSky, kGround, true},
        {"the cloud drifted over the new sky", 140, kOtherSky, kGround, true},
        {"the ground changed: painted whole over the sky behind", 140, kOtherSky, kOtherGround, false},
        {"the sky changed with the ground, and what lay behind is stale", 140, kThirdSky, kGround, false},
        {"the cloud drifted beneath a cover of the new ground", 150, kThirdSky, kGround, true},
    };
    const auto scene = [](int frame, const Step& step) {
        desktop::SoftwareFrame field;
        addQuad(field, 1, {-135, 0}, {405, 480}, step.sky);
        addQuad(field, 2, {step.cloudAt, 60}, {step.cloudAt + 100, 140}, {255, 255, 255, 200});
        addQuad(field, 3, {-135, 100}, {405, 300}, {50, 180, 50, 128});
        addQuad(field, 4, {-135, 250}, {405, 480}, step.ground);
        const auto x = static_cast<float>(20 + frame * 5);
        addQuad(field, 5, {x, 300}, {x + 40, 380}, {230, 30, 30, 255});
        return field;
    };
    const SDL_Rect all{0, 0, kSize.x, kSize.y};
    const auto whole = [&](const desktop::SoftwareFrame& field, bool beneathCover) {
        desktop::ImagePtr picture = desktop::makePicture(kSize);
        desktop::fillBackground(picture.get());
        const desktop::SoftwareFrame part = field.leading(beneathCover ? kCoverFrom : kStillPart);
        m_compositor.draw({picture.get(), {0, 0}, all}, part);
        if (beneathCover) {
            const desktop::CoverPicture cover =
                desktop::paintCover(m_compositor, field.leading(kStillPart), kCoverFrom, all, kSize);
            desktop::layOver(cover.picture.get(), picture.get());
        }
        return picture;
    };
    int frame = 0;
    for (const Step& step : steps) {
        // Each change stays for frames enough to be kept; a drift, for one frame more, as clouds drift now and then.
        for (int again = 0; again < (step.beneathCover ? 2 : 10); ++again) {
            take(scene(frame++, step));
        }
        ASSERT_EQ(m_still.triangles(), kStillPart) << step.what;
        const desktop::ImagePtr expected = whole(scene(frame - 1, step), step.beneathCover);
        const std::uint32_t* shown = pixman_image_get_data(m_still.picture());
        const std::uint32_t* painted = pixman_image_get_data(expected.get());
        int differing = 0;
        for (int i = 0; i < kSize.x * kSize.y; ++i) {
            differing += (shown[i] & 0xffffff) != (painted[i] & 0xffffff);
        }
        EXPECT_EQ(differing, 0) << step.what;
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
