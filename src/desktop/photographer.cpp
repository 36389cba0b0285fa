/*
 * Each picture is painted into a texture of its own size and read back from there, so the tiny
 * hidden window only serves to give SDL a renderer.
 */
#include "desktop/photographer.h"

namespace desktop {
namespace {

// Runs while `m_video` is initialised, since SDL reads the driver hint as video starts; the
// override priority beats an SDL_VIDEODRIVER set in the environment.
Uint32 videoWithoutDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to the process instead of turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

/// A picture of a window, in which the screen fills `screen`.
engine::Bitmap shoot(Renderer& renderer, glm::ivec2 window, const SDL_Rect& screen,
                     const std::function<void(engine::DrawList&)>& paint) {
    engine::Bitmap picture(window);
    SDL_Renderer* sdl = renderer.sdl();
    const TexturePtr film(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, window.x, window.y));
    if (!film || SDL_SetRenderTarget(sdl, film.get()) != 0) {
        throw SdlError("Cannot take a screenshot");
    }
    paint(renderer.beginFrame({0, 0, window.x, window.y}, screen));
    renderer.endFrame();
    // Reads the current target, so this comes before the target is reset; rows are packed, four
    // bytes a pixel.
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), window.x * 4) != 0) {
        throw SdlError("Cannot read the screenshot");
    }
    SDL_SetRenderTarget(sdl, nullptr);
    return picture;
}

} // namespace

// Without a window SDL gives no renderer either, and `Renderer` throws on null.
Photographer::Photographer(engine::Fonts& fonts)
    : m_video(videoWithoutDisplay()), m_window(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)),
      m_renderer(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_TARGETTEXTURE), fonts) {}

engine::Bitmap photograph(Renderer& renderer, glm::ivec2 window, const std::function<void(engine::DrawList&)>& paint) {
    return shoot(renderer, window, portraitViewport(window), paint);
}

engine::Bitmap photograph(Renderer& renderer, int width, const std::function<void(engine::DrawList&)>& paint) {
    // The height loses its fraction: 213.9 becomes 213.
    const glm::ivec2 window(width, static_cast<float>(width) * engine::kScreenSize.y / engine::kScreenSize.x);
    return shoot(renderer, window, {0, 0, window.x, window.y}, paint);
}

} // namespace desktop
