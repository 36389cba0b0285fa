#include "desktop/still_picture.h"

#include <algorithm>
#include <utility>

namespace desktop {

StillPicture::StillPicture(SDL_Renderer* renderer, LookUp lookUp) : m_renderer(renderer), m_lookUp(std::move(lookUp)) {}

std::size_t StillPicture::take(SoftwareFrame& frame, const SDL_Rect& viewport) {
    std::swap(m_lastFrame, m_frame);
    std::swap(m_frame, frame);
    m_lastPlace = m_place;
    glm::ivec2 output(0);
    SDL_GetRendererOutputSize(m_renderer, &output.x, &output.y);
    m_place = {output, viewport};

    const std::size_t kept = m_place == m_stillPlace ? m_stillPart.triangles() : 0;
    const bool stillHolds = kept > 0 && m_frame.sharedTriangles(m_stillPart) == kept;
    const std::size_t steady = m_frame.inWholeRuns(m_place == m_lastPlace ? m_frame.sharedTriangles(m_lastFrame) : 0);
    // Computed before anything is kept anew, against the candidate as it stood.
    const bool holdsBeyond = holdsBeyondWhatMoved();
    if (!stillHolds) {
        const Growth growth = m_growth;
        m_growth = {};
        // A still part that held will most likely hold again, as when something behind the rest has moved by a step.
        // One that failed as soon as it was painted holds what moves at every frame, as the whole field does while the
        // camera circles it, or a fighter kept while it stood still: painted into the picture at every frame, it
        // costs a copy more.
        const std::size_t again = m_stillFrames > 0 ? m_frame.inWholeRuns(std::min(kept, m_frame.triangles())) : 0;
        const std::size_t next = std::max(again, steady);
        m_stillFrames = 0;
        // Most often only something behind the rest has moved, such as the clouds behind the hills.
        const bool covered = next == kept && keepStillBeneathCover(next);
        if (covered && holdsBeyond) {
            m_growth = {growth.triangles, growth.frames + 1};
        } else if (!covered && worthKeeping(m_frame.area(next), kShareWorthKeeping)) {
            keepStill(next);
        } else if (!covered) {
            forgetStillPart();
        }
    } else if (steady > kept || holdsBeyond) {
        // Only what stayed put for a while, or a fighter that stands still now and then would have it painted anew.
        if (!holdsBeyond) {
            m_growth.triangles = m_growth.frames == 0 ? steady : std::min(m_growth.triangles, steady);
        }
        if (++m_growth.frames >= kFramesBeforeGrowing) {
            if (worthKeeping(m_frame.area(m_growth.triangles) - m_frame.area(kept), kShareWorthGrowing)) {
                keepStill(m_growth.triangles);
            }
            m_growth = {};
        }
    } else {
        m_growth = {};
    }
    if (stillHolds) {
        ++m_stillFrames;
    }
    return m_stillPicture ? m_stillPart.triangles() : 0;
}

void StillPicture::forgetStillPart() {
    m_stillPart.clear();
    m_cover = {};
}

bool StillPicture::worthKeeping(double area, double share) const {
    return area >= share * m_place.output.x * m_place.output.y;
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

bool StillPicture::keepStillBeneathCover(std::size_t count) {
    const std::size_t from = count - m_frame.sharedBefore(m_stillPart, count);
    if (!m_cover || m_coverStart < from) {
        m_cover = {};
        const double covered = m_frame.area(count) - m_frame.area(from);
        if (from == 0 || from == count || m_frame.addsFrom(from) || !worthKeeping(covered, kShareWorthCovering)) {
            return false;
        }
        m_cover = paintCover(m_renderer, m_frame.leading(count), from, m_place.viewport, m_lookUp);
        m_targetSwitches += 2;
        m_coverStart = from;
        if (!m_cover) {
            return false;
        }
    }
    // What drifts in front of the part behind it, such as the sky behind the clouds, stays put: kept as a picture of
    // its own, it is copied, not painted.
    keepBehind(std::min(m_frame.sharedTriangles(m_stillPart), m_coverStart));
    keepStill(count, true);
    return triangles() > 0;
}

TexturePtr StillPicture::outputPicture() const {
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(m_renderer));
    TexturePtr picture(
        SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, m_place.output.x, m_place.output.y));
    if (picture) {
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    }
    return picture;
}

bool StillPicture::paintInto(SDL_Texture* picture) {
    ++m_targetSwitches;
    if (SDL_SetRenderTarget(m_renderer, picture) != 0) {
        return false;
    }
    SDL_RenderSetViewport(m_renderer, &m_place.viewport);
    clearToBackground(m_renderer);
    return true;
}

void StillPicture::paintOutput() {
    ++m_targetSwitches;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, &m_place.viewport);
}

void StillPicture::keepBehind(std::size_t count) {
    const std::size_t held = m_behindPart.triangles();
    if (held > 0 && held <= count && m_place == m_behindPlace && m_frame.sharedTriangles(m_behindPart) == held) {
        return;
    }
    m_behindPart.clear();
    if (count == 0) {
        return;
    }
    if (!m_behindPicture || m_place.output != m_behindPlace.output) {
        m_behindPicture = outputPicture();
    }
    m_behindPlace = m_place;
    if (!m_behindPicture || !paintInto(m_behindPicture.get())) {
        m_behindPicture.reset();
        return;
    }
    m_behindPart = m_frame.leading(count);
    m_behindPart.draw(m_renderer, m_lookUp);
    paintOutput();
}

void StillPicture::keepStill(std::size_t count, bool beneathCover) {
    m_stillPart.clear();
    if (!beneathCover) {
        m_cover = {};
    }
    if (!m_stillPicture || m_place.output != m_stillPlace.output) {
        m_stillPicture = outputPicture();
    }
    m_stillPlace = m_place;
    if (!m_stillPicture || !paintInto(m_stillPicture.get())) {
        m_stillPicture.reset();
        forgetStillPart();
        return;
    }
    m_stillPart = m_frame.leading(count);
    if (beneathCover) {
        // Painted only where the cover lets them show: beneath the rest of it, what lies behind costs as much as all
        // that is seen of it and changes nothing.
        if (const SDL_Rect& open = m_cover.seenThrough; !SDL_RectEmpty(&open)) {
            std::size_t first = 0;
            if (m_behindPart.triangles() > 0) {
                SDL_RenderSetViewport(m_renderer, nullptr);
                SDL_RenderCopy(m_renderer, m_behindPicture.get(), &open, &open);
                SDL_RenderSetViewport(m_renderer, &m_place.viewport);
                first = m_behindPart.triangles();
            }
            const SDL_Rect clip{open.x - m_place.viewport.x, open.y - m_place.viewport.y, open.w, open.h};
            SDL_RenderSetClipRect(m_renderer, &clip);
            m_stillPart.leading(m_coverStart).draw(m_renderer, m_lookUp, first);
            SDL_RenderSetClipRect(m_renderer, nullptr);
        }
        SDL_RenderSetViewport(m_renderer, nullptr);
        SDL_RenderCopy(m_renderer, m_cover.picture.get(), nullptr, nullptr);
    } else {
        m_stillPart.draw(m_renderer, m_lookUp);
    }
    paintOutput();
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
