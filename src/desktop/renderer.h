// Draws the engine's list of triangles with an SDL renderer, and keeps the textures that the list refers to.
#pragma once

#include "desktop/cover_picture.h"
#include "desktop/images.h"
#include "desktop/sdl.h"
#include "desktop/software_frame.h"
#include "desktop/software_mesh.h"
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
    /// Pictures of the still part of a frame are made only for the software renderer, and only for the window.
    bool keepsStillPicture() const { return m_stillPart.triangles() > 0; }
    /// How many of the frame's leading triangles the still picture holds.
    std::size_t stillTriangles() const { return m_stillPart.triangles(); }

    SDL_Renderer* sdl() const { return m_renderer.get(); }
    engine::Atlas& atlas() { return m_atlas; }

private:
    int create(glm::ivec2 size) override;
    void write(int texture, glm::ivec2 at, const engine::Bitmap& bitmap) override;
    void destroy(int texture) override;

    /// Where a frame went: the renderer's output and the viewport in it.
    struct Place {
        glm::ivec2 output{0};
        SDL_Rect viewport{};

        bool operator==(const Place& other) const {
            return output == other.output && SDL_RectEquals(&viewport, &other.viewport);
        }
    };

    void clear();
    void drawInSoftware();
    /// Draws the first `count` triangles of the frame into the still picture; beneath the cover, only those before it.
    void keepStill(std::size_t count, const Place& place, bool beneathCover = false);
    /// Whether the leading triangles that are growing beyond the still part held since the last frame, apart from
    /// something before their end that moved: the clouds drift every few frames behind the hills and whatever stands
    /// in front of them, which must not wait for a span without a drift to be kept.
    bool holdsBeyondWhatMoved(const Place& place) const;
    /// Keeps the still part again where only triangles before its last ones have changed. False if it cannot.
    bool keepStillBeneathCover(std::size_t count, const Place& place);
    /// Keeps the first `count` triangles of the frame as the picture behind the cover, unless the one kept still
    /// holds and has no more than `count`.
    void keepBehind(std::size_t count, const Place& place);
    /// A picture as large as the renderer's output to draw into, copied without blending; null if SDL cannot make it.
    TexturePtr outputPicture(glm::ivec2 size);
    void forgetStill(int texture);
    /// Only if the still part reads from the area, in texels: new pictures in the atlas go where it reads nothing.
    void forgetStill(int texture, const SDL_Rect& area);

    RendererPtr m_renderer;
    bool m_isSoftware = false;
    SoftwareMesh m_softwareMesh;
    SoftwareFrame m_frame;
    SoftwareFrame m_lastFrame;
    Place m_lastPlace;
    SoftwareFrame m_stillPart;
    TexturePtr m_stillPicture;
    Place m_stillPlace;
    /// Frames in a row that the still part has held.
    int m_stillFrames = 0;
    /// The still part's triangles from `m_coverStart` on, as a picture to lay over the rest.
    CoverPicture m_cover;
    std::size_t m_coverStart = 0;
    /// The still part's leading triangles that lie behind what moves beneath the cover, as a picture of their own.
    SoftwareFrame m_behindPart;
    TexturePtr m_behindPicture;
    Place m_behindPlace;
    /// The leading triangles that have stayed put beyond the still part, and for how many frames.
    struct Growth {
        std::size_t triangles = 0;
        int frames = 0;
    };
    Growth m_growth;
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
