// The still picture of SDL's software renderer. That renderer fills a triangle's pixels slowly, and the scenery behind
// the fight (sky, hills, ground, grass) fills the whole window, while it changes only when the camera moves. So the
// leading triangles that frames share are drawn once into a picture, which later frames copy as long as they begin
// with them. It knows nothing of what the triangles show: what moves, and how often, is the game's to say, and this
// only keeps what stays put long enough to be worth it.
// Where only some triangles before the end of the still part have moved, such as clouds that drift behind hills, the
// triangles in front of them are kept as a cover, and the still picture is painted anew from the ones behind, only
// where the cover lets them show, with the cover laid over them.
#pragma once

#include "desktop/cover_picture.h"
#include "desktop/sdl.h"
#include "desktop/software_frame.h"
#include "engine/draw/box.h"

#include <functional>

namespace desktop {

class StillPicture {
public:
    /// Shares of the renderer's output, as the area that triangles cover.
    /// Copying the still picture costs about as much as filling half of the window with triangles, and painting it
    /// anew as much as drawing it.
    static constexpr double kShareWorthKeeping = 0.5;
    /// Growing adds nothing to a frame's cost; it is worth the rare painting anew when what grew moves after all.
    static constexpr double kShareWorthGrowing = 0.1;
    /// Laying the cover over costs about as much as filling a tenth of the window with triangles; a quarter of it
    /// painted anew beneath is what makes the cover worth its painting.
    static constexpr double kShareWorthCovering = 0.25;
    /// Frames in a row that triangles beyond the still part must stay put before it grows by them.
    static constexpr int kFramesBeforeGrowing = 30;

    using LookUp = std::function<SDL_Texture*(int)>;

    /// `lookUp` gives the texture for a triangle's number of one.
    StillPicture(SDL_Renderer* renderer, LookUp lookUp);

    /// Takes the frame that is to fill `viewport` of the renderer's output, and gives back in its stead an older one,
    /// to be cleared and filled anew. Returns how many of its leading triangles `picture()` shows: only those after
    /// them are still to be drawn. Pictures are painted meanwhile, and it leaves no render target set.
    std::size_t take(SoftwareFrame& frame, const SDL_Rect& viewport);
    /// The frame last taken.
    const SoftwareFrame& frame() const { return m_frame; }
    /// As large as the renderer's output, to be copied over all of it without blending.
    SDL_Texture* picture() const { return m_stillPicture.get(); }
    /// How many leading triangles the picture holds; none while nothing is kept.
    std::size_t triangles() const { return m_stillPart.triangles(); }

    /// Lets go of what reads from the texture.
    void forget(int texture);
    /// Only of what reads from the area, in places in the texture.
    void forget(int texture, const engine::Box& area);

    /// How often the renderer was set to paint into a picture or back to its output.
    int targetSwitches() const { return m_targetSwitches; }

private:
    /// Where a frame went: the renderer's output and the viewport in it.
    struct Place {
        glm::ivec2 output{0};
        SDL_Rect viewport{};

        bool operator==(const Place& other) const {
            return output == other.output && SDL_RectEquals(&viewport, &other.viewport);
        }
    };
    /// The leading triangles that have stayed put beyond the still part, and for how many frames.
    struct Growth {
        std::size_t triangles = 0;
        int frames = 0;
    };

    /// The still part and its cover, which holds some of its triangles, are let go of together.
    void forgetStillPart();
    bool worthKeeping(double area, double share) const;
    /// Draws the first `count` triangles of the frame into the still picture; beneath the cover, only those before it.
    void keepStill(std::size_t count, bool beneathCover = false);
    /// Whether the leading triangles that are growing beyond the still part held since the last frame, apart from
    /// something before their end that moved, which must not wait for a span without a move to be kept.
    bool holdsBeyondWhatMoved() const;
    /// Keeps the still part again where only triangles before its last ones have changed. False if it cannot.
    bool keepStillBeneathCover(std::size_t count);
    /// Keeps the first `count` triangles of the frame as the picture behind the cover, unless the one kept still
    /// holds and has no more than `count`.
    void keepBehind(std::size_t count);
    /// A picture as large as the renderer's output to draw into, copied without blending; null if SDL cannot make it.
    TexturePtr outputPicture() const;
    /// Sets the renderer to paint into the picture, within the frame's viewport, cleared. False if it cannot.
    bool paintInto(SDL_Texture* picture);
    /// Sets the renderer back to its output.
    void paintOutput();

    SDL_Renderer* m_renderer;
    LookUp m_lookUp;
    SoftwareFrame m_frame;
    Place m_place;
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
    Growth m_growth;
    int m_targetSwitches = 0;
};

} // namespace desktop
