#include "desktop/photographer.h"
#include "desktop/sdl_fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string_view>

// Named, since the folder's tests are built as one file.
namespace window_pixels {
namespace {

using engine::Quad;

Quad box(float left, float bottom, float right, float top) {
    return {glm::vec2(left, top), {right, top}, {right, bottom}, {left, bottom}};
}

/// Sky, a fighter that walks at every frame, and a bar in front that stays put.
void drawScene(engine::DrawList& list, int frame) {
    list.fillQuad(box(-600, 0, 1680, 1920), {0.3f, 0.5f, 0.9f, 1});
    const auto x = static_cast<float>(100 + frame * 60);
    list.fillQuad(box(x, 300, x + 200, 700), {0.9f, 0.1f, 0.1f, 1});
    list.fillQuad(box(0, 1700, 1080, 1920), {0.1f, 0.1f, 0.1f, 0.5f});
}

/// Where the frame goes in a window: a viewport set in from its sides, with the game's portrait picture in its middle.
struct Layout {
    const char* what;
    glm::ivec2 inset;

    SDL_Rect viewport(glm::ivec2 window) const {
        return {inset.x, inset.y, window.x - 2 * inset.x, window.y - 2 * inset.y};
    }
};

/// The largest difference in a channel between two pictures; pictures of different sizes differ in full.
int difference(const engine::Bitmap& one, const engine::Bitmap& other) {
    if (one.size != other.size) {
        return 255;
    }
    int most = 0;
    for (int y = 0; y < one.size.y; ++y) {
        for (int x = 0; x < one.size.x; ++x) {
            const engine::Pixel a = one.at(x, y);
            const engine::Pixel b = other.at(x, y);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return most;
}

Uint32 videoWithoutDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // As the game asks for its software renderer: the window's pixels are then plain memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_INIT_VIDEO;
}

int softwareDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        if (SDL_RendererInfo info{};
            SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") {
            return i;
        }
    }
    return -1;
}

/// A window that SDL's software renderer draws in, as the game's is without a GPU.
class WindowPixels : public testing::Test {
protected:
    glm::ivec2 size() const {
        glm::ivec2 size(0);
        SDL_GetWindowSizeInPixels(m_window.get(), &size.x, &size.y);
        return size;
    }

    void present(const Layout& layout, int frame) {
        drawScene(m_renderer.beginFrame(layout.viewport(size()), desktop::portraitViewport(size())), frame);
        m_renderer.endFrame();
        SDL_RenderPresent(m_renderer.sdl());
    }

    /// What the window shows.
    engine::Bitmap shown() const {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
        engine::Bitmap pixels({surface->w, surface->h});
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), surface->w * 4);
        return pixels;
    }

    /// The frame drawn in full, by a renderer that has drawn nothing before.
    engine::Bitmap whole(const SDL_Rect& viewport, int frame) {
        engine::Bitmap pixels(size());
        const desktop::SurfacePtr surface = desktop::viewAsSurface(pixels);
        desktop::Renderer once(SDL_CreateSoftwareRenderer(surface.get()), m_fonts);
        drawScene(once.beginFrame(viewport, desktop::portraitViewport(size())), frame);
        once.endFrame();
        SDL_RenderFlush(once.sdl());
        return pixels;
    }

    desktop::SdlSubsystem m_video{videoWithoutDisplay()};
    desktop::WindowPtr m_window{SDL_CreateWindow("", 0, 0, 320, 240, SDL_WINDOW_HIDDEN)};
    desktop::SdlFonts m_fonts;
    desktop::Renderer m_renderer{SDL_CreateRenderer(m_window.get(), softwareDriver(), 0), m_fonts};
};

/// Frames are painted only where they changed, into the pixels that the window keeps between presents; after each the
/// window shows what the frame drawn in full would. So it does when SDL gives the window new pixels, as it does when
/// its size changes, also when it changes back before the next frame; and after a screenshot, which shows that frame.
TEST_F(WindowPixels, ShowEachFrameAsIfDrawnInFullAfterResizesAndScreenshots) {
    const Layout layouts[] = {{"the whole window, as the game's", {0, 0}},
                              {"a viewport set in from the sides", {12, 8}}};
    struct Step {
        const char* what;
        std::function<void(SDL_Window*)> before;
        bool screenshot = false;
    };
    const auto resize = [](glm::ivec2 to) {
        return [to](SDL_Window* window) { SDL_SetWindowSize(window, to.x, to.y); };
    };
    const auto nothing = [](SDL_Window* /*window*/) {};
    const Step steps[] = {
        {"the first frame", nothing},
        {"the fighter walked", nothing},
        {"the fighter walked on", nothing},
        {"a screenshot", nothing, true},
        {"the frame after the screenshot", nothing},
        {"the window grew", resize({360, 300})},
        {"the window was resized and back before the frame",
         [](SDL_Window* window) {
             SDL_SetWindowSize(window, 200, 400);
             SDL_SetWindowSize(window, 360, 300);
         }},
        {"the fighter walked after the resizes", nothing},
    };
    ASSERT_EQ(SDL_GetWindowSurface(m_window.get())->format->format, SDL_PIXELFORMAT_RGB888)
        << "pixels that the compositor paints straight into";
    for (const Layout& layout : layouts) {
        SDL_SetWindowSize(m_window.get(), 320, 240);
        for (int frame = 0; const Step& step : steps) {
            step.before(m_window.get());
            if (step.screenshot) {
                const engine::Bitmap shot =
                    desktop::photograph(m_renderer, size(), [&](engine::DrawList& list) { drawScene(list, frame); });
                EXPECT_LE(difference(shot, whole({0, 0, size().x, size().y}, frame)), 3)
                    << layout.what << ": " << step.what;
            }
            present(layout, ++frame);
            EXPECT_LE(difference(shown(), whole(layout.viewport(size()), frame)), 3)
                << layout.what << ": " << step.what;
        }
    }
}

} // namespace
} // namespace window_pixels
