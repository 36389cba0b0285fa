// Draws the engine's list of triangles with an SDL renderer, and keeps the textures that the list refers to. Without a
// GPU, SDL's software renderer only shows the picture, which the compositor draws (compositor.h).
#pragma once

#include "desktop/compositor.h"
#include "desktop/frame_damage.h"
#include "desktop/images.h"
#include "desktop/sdl.h"
#include "desktop/software_frame.h"
#include "desktop/software_mesh.h"
#include "desktop/still_picture.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"

#include <unordered_map>

namespace desktop {

class Renderer : private engine::Textures {
public:
    /// Takes over `renderer`; throws if it is null.
    Renderer(SDL_Renderer* renderer, engine::Fonts& fonts);

    /// The emptied list for a new frame that will fill `viewport`.
    engine::DrawList& beginFrame(const SDL_Rect& viewport) { return beginFrame(viewport, viewport); }
    /// The same for a viewport wider or taller than the game's picture, which stands at `picture` in it.
    engine::DrawList& beginFrame(const SDL_Rect& viewport, const SDL_Rect& picture);
    /// Draws the list, with plain bars around the viewport.
    void endFrame();
    /// Kept only for the software renderer, and only for the window.
    const StillPicture& stillPicture() const { return m_still; }

    SDL_Renderer* sdl() const { return m_renderer.get(); }
    engine::Atlas& atlas() { return m_atlas; }

private:
    int create(glm::ivec2 size) override;
    void write(int texture, glm::ivec2 at, const engine::Bitmap& bitmap) override;
    void destroy(int texture) override;

    void drawInSoftware();
    SDL_Texture* texture(int number) const { return m_textures.at(number).get(); }
    /// Only if the still picture reads from the area, in texels: new pictures in the atlas go where it reads nothing.
    /// The same for the picture shown, which is then painted anew in full.
    void forgetStill(int texture, const SDL_Rect& area);
    void forgetStill(int texture);
    /// The software renderer's picture as large as its output, or null. Locked, for the compositor to draw into it.
    ImagePtr lockScreen(glm::ivec2 output);
    /// The window's own pixels, which the software renderer shows and keeps between presents; null without a window.
    SDL_Surface* windowSurface();
    /// Them, if they are as large as the output and have the compositor's pixels; or null. Locked, for the compositor
    /// to draw straight into them.
    ImagePtr lockWindow(SDL_Surface* window, glm::ivec2 output);

    RendererPtr m_renderer;
    bool m_isSoftware = false;
    SoftwareMesh m_softwareMesh;
    SoftwareFrame m_frame;
    Compositor m_compositor;
    StillPicture m_still{m_compositor};
    /// Where the frame differs from the one that the screen shows; only there is the screen painted anew.
    FrameDamage m_damage;
    Region m_damaged;
    /// What the software renderer shows where the compositor cannot draw into the window's pixels, as in a screenshot:
    /// the compositor draws into it, and SDL copies it.
    TexturePtr m_screen;
    glm::ivec2 m_screenSize{0};
    std::unordered_map<int, TexturePtr> m_textures;
    int m_lastTexture = 0;
    SdlSvgRasteriser m_svg;
    engine::Atlas m_atlas;
    engine::DrawList m_list{m_atlas};
    SDL_Rect m_viewport{};
};

/// The largest rectangle of the game's portrait shape in the middle of an area.
SDL_Rect portraitViewport(glm::ivec2 area);
/// The screen points that a viewport shows, when the screen fills `picture` in it.
engine::Box shownPoints(const SDL_Rect& viewport, const SDL_Rect& picture, float pixelsPerPoint);

} // namespace desktop
