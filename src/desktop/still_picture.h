// The still picture of the software renderer. The scenery behind the fight (sky, hills, ground, grass) fills the whole
// window, while it changes only when the camera moves. So the leading triangles that frames share are drawn once into
// a picture, which later frames copy as long as they begin with them. It knows nothing of what the triangles show:
// what moves, and how often, is the game's to say, and this only keeps what stays put long enough to be worth it.
// Where only some triangles before the end of the still part have moved, such as clouds that drift behind hills, the
// triangles in front of them are kept as a cover, and the still picture is painted anew from the ones behind, only
// where the cover lets them show, with the cover laid over them.
// Each frame is first looked at (`Look`), then what to do with it is chosen in one place (`choose`), then painted.
#pragma once

#include "desktop/compositor.h"
#include "desktop/cover_picture.h"
#include "desktop/software_frame.h"
#include "engine/draw/box.h"

#include <functional>

namespace desktop {

class StillPicture {
public:
    /// Shares of the window, as the area that triangles cover.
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

    /// The leading triangles that have stayed put beyond the still part, and for how many frames.
    struct Growth {
        std::size_t triangles = 0;
        int frames = 0;

        bool operator==(const Growth&) const = default;
    };
    /// What a frame shows of the still part, found before anything is painted.
    struct Look {
        /// Triangles of the still part, if the frame goes where it was painted, or none.
        std::size_t kept = 0;
        /// The frame begins with all of them.
        bool stillHolds = false;
        /// The still part held at the last frame too.
        bool heldBefore = false;
        /// Leading triangles in whole runs shared with the last frame, if it went to the same place, or none.
        std::size_t steady = 0;
        /// `kept` in whole runs of this frame.
        std::size_t keptInWholeRuns = 0;
        /// The triangles growing beyond the still part held, apart from something before their end that moved.
        bool holdsBeyond = false;
        /// The first of the kept triangles to have moved, counted back from their end, such as the clouds.
        std::size_t movedFrom = 0;
        /// The cover held reaches no further back than that.
        bool coverFits = false;
        /// A new cover from there would be worth painting.
        bool coverWorth = false;
        Growth growth;
        /// The share of the window that the frame's first so many triangles cover.
        std::function<double(std::size_t)> share;
    };
    /// What to do with a frame.
    struct Choice {
        enum class Paint {
            Nothing,
            LetGo,
            /// The frame's first `triangles`, painted in full.
            Keep,
            /// The same, painted anew only where the cover lets them show: beneath the cover held, or a new one.
            KeepBeneathCover,
        };
        Paint paint = Paint::Nothing;
        std::size_t triangles = 0;
        /// For KeepBeneathCover: whether the cover must be painted anew first, and from which triangle on.
        bool newCover = false;
        std::size_t coverFrom = 0;
        Growth growth;

        bool operator==(const Choice&) const = default;
    };

    static Choice choose(const Look& look);

    explicit StillPicture(Compositor& compositor) : m_compositor(&compositor) {}

    /// Takes the frame that is to fill `viewport` of an output as large as `output`, and gives back in its stead an
    /// older one, to be cleared and filled anew. Returns how many of its leading triangles `picture()` shows: only
    /// those after them are still to be drawn. Pictures are painted meanwhile.
    std::size_t take(SoftwareFrame& frame, const SDL_Rect& viewport, glm::ivec2 output);
    /// The frame last taken.
    const SoftwareFrame& frame() const { return m_frame; }
    /// As large as the output, to be copied over all of it.
    pixman_image_t* picture() const { return m_stillPicture.get(); }
    /// How many leading triangles the picture holds; none while nothing is kept.
    std::size_t triangles() const { return m_stillPart.triangles(); }

    /// Lets go of what reads from the texture.
    void forget(int texture);
    /// Only of what reads from the area, in places in the texture.
    void forget(int texture, const engine::Box& area);

    /// Twice for each picture painted: once to paint into it and once back to the window.
    int targetSwitches() const { return m_targetSwitches; }

private:
    /// Where a frame went: the output and the viewport in it.
    struct Place {
        glm::ivec2 output{0};
        SDL_Rect viewport{};

        bool operator==(const Place& other) const {
            return output == other.output && SDL_RectEquals(&viewport, &other.viewport);
        }
    };

    Look look() const;
    void paint(const Choice& choice);
    /// The still part and its cover, which holds some of its triangles, are let go of together.
    void forgetStillPart();
    /// Draws the first `count` triangles of the frame into the still picture; beneath the cover, only those before it.
    /// The picture behind the cover is copied in, where it still holds, rather than painted anew.
    void keepStill(std::size_t count, bool beneathCover = false);
    /// How many of the frame's first `count` triangles the picture behind the cover holds, if it still holds them all
    /// at this place; or none.
    std::size_t behindHeld(std::size_t count) const;
    /// Whether the leading triangles that are growing beyond the still part held since the last frame, apart from
    /// something before their end that moved, which must not wait for a span without a move to be kept.
    bool holdsBeyondWhatMoved() const;
    /// Keeps the still part again where only triangles before its last ones have changed. False if it cannot.
    bool keepStillBeneathCover(const Choice& choice);
    /// Keeps the first `count` triangles of the frame as the picture behind the cover, unless the one kept still
    /// holds and has no more than `count`.
    void keepBehind(std::size_t count);
    /// The picture, as large as the output, cleared to the background unless `cleared` is false, and ready to be
    /// painted. False if it cannot.
    bool paintInto(ImagePtr& picture, const Place& place, bool cleared = true);
    Canvas canvasOf(pixman_image_t* picture) const;

    Compositor* m_compositor;
    SoftwareFrame m_frame;
    Place m_place;
    SoftwareFrame m_lastFrame;
    Place m_lastPlace;
    SoftwareFrame m_stillPart;
    ImagePtr m_stillPicture;
    Place m_stillPlace;
    /// Frames in a row that the still part has held.
    int m_stillFrames = 0;
    /// The still part's triangles from `m_coverStart` on, as a picture to lay over the rest.
    CoverPicture m_cover;
    std::size_t m_coverStart = 0;
    /// The still picture shows this cover laid over what lay beneath it, so that only where the cover lets anything
    /// show through can it change: elsewhere it shows the cover alone.
    bool m_coverShown = false;
    /// The still part's leading triangles that lie behind what moves beneath the cover, as a picture of their own.
    SoftwareFrame m_behindPart;
    ImagePtr m_behindPicture;
    Place m_behindPlace;
    Growth m_growth;
    int m_targetSwitches = 0;
};

} // namespace desktop
