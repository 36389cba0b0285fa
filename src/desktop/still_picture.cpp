#include "desktop/still_picture.h"

#include <algorithm>
#include <utility>

namespace desktop {

StillPicture::Choice StillPicture::choose(const Look& look) {
    using Paint = Choice::Paint;
    if (!look.stillHolds) {
        // A still part that held will most likely hold again, as when something behind the rest has moved by a step.
        // One that failed as soon as it was painted holds what moves at every frame, as the whole field does while the
        // camera circles it, or a fighter kept while it stood still: painted into the picture at every frame, it
        // costs a copy more.
        const std::size_t next = std::max(look.heldBefore ? look.keptInWholeRuns : 0, look.steady);
        // Most often only something behind the rest has moved, such as the clouds behind the hills. A frame that goes
        // elsewhere keeps nothing, and so lets the cover go.
        if (next > 0 && next == look.kept && (look.coverFits || look.coverWorth)) {
            const Growth growth = look.holdsBeyond ? Growth{look.growth.triangles, look.growth.frames + 1} : Growth{};
            return {Paint::KeepBeneathCover, next, !look.coverFits, look.coverFits ? 0 : look.movedFrom, growth};
        }
        if (look.share(next) >= kShareWorthKeeping) {
            return {Paint::Keep, next};
        }
        return {Paint::LetGo};
    }
    if (look.steady <= look.kept && !look.holdsBeyond) {
        return {};
    }
    // Only what stayed put for a while, or a fighter that stands still now and then would have it painted anew.
    Growth growth = look.growth;
    if (!look.holdsBeyond) {
        growth.triangles = growth.frames == 0 ? look.steady : std::min(growth.triangles, look.steady);
    }
    if (++growth.frames < kFramesBeforeGrowing) {
        return {.growth = growth};
    }
    if (look.share(growth.triangles) - look.share(look.kept) >= kShareWorthGrowing) {
        return {Paint::Keep, growth.triangles};
    }
    return {};
}

std::size_t StillPicture::take(SoftwareFrame& frame, const SDL_Rect& viewport, glm::ivec2 output) {
    std::swap(m_lastFrame, m_frame);
    std::swap(m_frame, frame);
    m_lastPlace = m_place;
    m_place = {output, viewport};

    const Look look = this->look();
    m_stillFrames = look.stillHolds ? m_stillFrames + 1 : 0;
    paint(choose(look));
    return m_stillPicture ? m_stillPart.triangles() : 0;
}

StillPicture::Look StillPicture::look() const {
    Look look;
    const double window = static_cast<double>(m_place.output.x) * m_place.output.y;
    look.share = [this, window](std::size_t count) { return window > 0 ? m_frame.area(count) / window : 0; };
    look.kept = m_place == m_stillPlace ? m_stillPart.triangles() : 0;
    look.stillHolds = look.kept > 0 && m_frame.sharedTriangles(m_stillPart) == look.kept;
    look.heldBefore = m_stillFrames > 0;
    look.steady = m_frame.inWholeRuns(m_place == m_lastPlace ? m_frame.sharedTriangles(m_lastFrame) : 0);
    look.keptInWholeRuns = m_frame.inWholeRuns(std::min(look.kept, m_frame.triangles()));
    look.holdsBeyond = holdsBeyondWhatMoved();
    look.growth = m_growth;
    if (look.kept > 0 && !look.stillHolds) {
        look.movedFrom = look.kept - m_frame.sharedBefore(m_stillPart, look.kept);
        look.coverFits = m_cover && m_coverStart >= look.movedFrom;
        look.coverWorth = look.movedFrom > 0 && look.movedFrom < look.kept && !m_frame.addsFrom(look.movedFrom) &&
                          look.share(look.kept) - look.share(look.movedFrom) >= kShareWorthCovering;
    }
    return look;
}

void StillPicture::paint(const Choice& choice) {
    switch (choice.paint) {
    case Choice::Paint::Nothing:
        break;
    case Choice::Paint::LetGo:
        forgetStillPart();
        break;
    case Choice::Paint::Keep:
        keepStill(choice.triangles);
        break;
    case Choice::Paint::KeepBeneathCover:
        if (!keepStillBeneathCover(choice)) {
            forgetStillPart();
        }
        break;
    }
    m_growth = choice.growth;
}

void StillPicture::forgetStillPart() {
    m_stillPart.clear();
    m_cover = {};
    m_coverShown = false;
}

bool StillPicture::holdsBeyondWhatMoved() const {
    const std::size_t candidate = m_growth.triangles;
    if (m_growth.frames == 0 || m_place != m_lastPlace || candidate > m_frame.triangles() ||
        candidate > m_lastFrame.triangles()) {
        return false;
    }
    // What moved lies before the shared end, and the still picture lays that end over it.
    const std::size_t from = candidate - m_frame.sharedBefore(m_lastFrame, candidate);
    return from > 0 && from < candidate;
}

bool StillPicture::keepStillBeneathCover(const Choice& choice) {
    if (choice.newCover) {
        m_coverShown = false;
        m_targetSwitches += 2;
        m_cover = paintCover(*m_compositor, m_frame.leading(choice.triangles), choice.coverFrom, m_place.viewport,
                             m_place.output);
        m_coverStart = choice.coverFrom;
        if (!m_cover) {
            return false;
        }
    }
    // What drifts in front of the part behind it, such as the sky behind the clouds, stays put: kept as a picture of
    // its own, it is copied, not painted.
    keepBehind(std::min(m_frame.sharedTriangles(m_stillPart), m_coverStart));
    keepStill(choice.triangles, true);
    return triangles() > 0;
}

bool StillPicture::paintInto(ImagePtr& picture, const Place& place, bool cleared) {
    if (!picture || pixman_image_get_width(picture.get()) != place.output.x ||
        pixman_image_get_height(picture.get()) != place.output.y) {
        picture = makePicture(place.output);
    }
    if (!picture) {
        return false;
    }
    m_targetSwitches += 2;
    if (cleared) {
        fillBackground(picture.get());
    }
    return true;
}

Canvas StillPicture::canvasOf(pixman_image_t* picture) const {
    const SDL_Rect all{0, 0, m_place.output.x, m_place.output.y};
    Canvas canvas{picture, {m_place.viewport.x, m_place.viewport.y}, {}};
    SDL_IntersectRect(&m_place.viewport, &all, &canvas.clip);
    return canvas;
}

std::size_t StillPicture::behindHeld(std::size_t count) const {
    const std::size_t held = m_behindPart.triangles();
    const bool holds =
        held > 0 && held <= count && m_place == m_behindPlace && m_frame.sharedTriangles(m_behindPart) == held;
    return holds ? held : 0;
}

void StillPicture::keepBehind(std::size_t count) {
    if (behindHeld(count) > 0) {
        return;
    }
    m_behindPart.clear();
    if (count == 0 || !paintInto(m_behindPicture, m_place)) {
        return;
    }
    m_behindPlace = m_place;
    m_behindPart = m_frame.leading(count);
    m_compositor->draw(canvasOf(m_behindPicture.get()), m_behindPart);
}

void StillPicture::keepStill(std::size_t count, bool beneathCover) {
    // Where the picture already shows this cover at this place, all but what it lets show through stays as it is.
    const bool coverShown = beneathCover && m_coverShown && m_stillPlace == m_place && m_stillPicture &&
                            pixman_image_get_width(m_stillPicture.get()) == m_place.output.x &&
                            pixman_image_get_height(m_stillPicture.get()) == m_place.output.y;
    m_stillPart.clear();
    m_coverShown = false;
    if (!beneathCover) {
        m_cover = {};
    }
    m_stillPlace = m_place;
    // The picture behind the cover is the first triangles drawn in the same order, so a copy of it is what drawing
    // them again would paint: the sky's shading is the dearest of the scenery to draw.
    const std::size_t behind = beneathCover ? m_behindPart.triangles() : behindHeld(count);
    const SDL_Rect& open = m_cover.seenThrough;
    if (!paintInto(m_stillPicture, m_place, !coverShown && behind == 0)) {
        forgetStillPart();
        return;
    }
    m_stillPart = m_frame.leading(count);
    if (!beneathCover) {
        if (behind > 0) {
            copyPicture(m_behindPicture.get(), m_stillPicture.get());
        }
        m_compositor->draw(canvasOf(m_stillPicture.get()), m_stillPart, behind);
        return;
    }
    // Painted only where the cover lets them show: beneath the rest of it, what lies behind costs as much as all that
    // is seen of it and changes nothing.
    if (!SDL_RectEmpty(&open)) {
        if (behind > 0) {
            copyPicture(m_behindPicture.get(), m_stillPicture.get(), &open);
        } else if (coverShown) {
            fillBackground(m_stillPicture.get(), &open);
        }
        Canvas canvas = canvasOf(m_stillPicture.get());
        SDL_IntersectRect(&canvas.clip, &open, &canvas.clip);
        m_compositor->draw(canvas, m_stillPart.leading(m_coverStart), behind);
    }
    // Elsewhere the cover hides all that lies beneath it, and the picture shows it already where it did before.
    if (!coverShown) {
        layOver(m_cover.picture.get(), m_stillPicture.get());
    } else if (!SDL_RectEmpty(&open)) {
        layOver(m_cover.picture.get(), m_stillPicture.get(), &open);
    }
    m_coverShown = true;
}

void StillPicture::forget(int texture) {
    if (m_stillPart.uses(texture)) {
        forgetStillPart();
    }
    if (m_behindPart.uses(texture)) {
        m_behindPart.clear();
    }
}

void StillPicture::forget(int texture, const engine::Box& area) {
    if (m_stillPart.reads(texture, area)) {
        forgetStillPart();
    }
    if (m_behindPart.reads(texture, area)) {
        m_behindPart.clear();
    }
}

} // namespace desktop
