/*
 * Reads clips from XML attributes and samples their curves at a given time. A set starts from the
 * clips of the file it includes, if any, and then adds its own in order, so a clip can build on
 * one before it or replace it by name. Tracks taken over from a model are stretched to the new
 * length before the clip's own are read. For playing, `Clip::timeAt` turns the time elapsed into a
 * time within the clip, which `Track::at` then takes.
 */
#include "engine/animation/clip.h"

#include "engine/resources/attributes.h"
#include "engine/resources/resources.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The outermost set has depth 0, so an inclusion at depth 9 is refused. This ends the recursion
// when files include each other in a circle.
constexpr int kDeepestClipFile = 8;

ClipSet::iterator findNamedClip(ClipSet& clips, std::string_view name) {
    return std::find_if(clips.begin(), clips.end(), [&](const auto& clip) { return clip->name == name; });
}

// Keeps one track per target: a later one replaces the whole track of the same target, including
// one taken over from a model, rather than merging curves with it.
void readTracks(Attributes& attributes, std::string_view element, std::string_view key, std::vector<Track>& tracks) {
    attributes.forEach(element, [&](Attributes& child) {
        Track track = Track::read(child);
        track.target = child.requiredText(key);
        std::erase_if(tracks, [&](const Track& other) { return other.target == track.target; });
        tracks.push_back(std::move(track));
    });
}

Clip readClip(Attributes& attributes, ClipSet& earlier) {
    Clip clip;
    if (attributes.has("like")) {
        const auto model = findNamedClip(earlier, attributes.text("like"));
        if (model == earlier.end()) {
            attributes.fail("like", "names no earlier clip");
        }
        // A copy of the clip itself, not of the pointer, so that the changes below leave the model
        // as it was.
        clip = **model;
    }
    const float length = attributes.number("length", clip.length);
    // `timeAt` and the animator divide by the length, so 0 must not get through.
    if (length <= 0) {
        attributes.fail("length", "must be above 0");
    }
    for (auto* tracks : {&clip.bones, &clip.nodes}) {
        for (Track& track : *tracks) {
            // Only tracks from the model are here yet; the clip's own are read further down,
            // already in its own time. A model of 0.5 s with a `length` of 1 stretches by 2.
            track.stretch(length / clip.length);
        }
    }
    clip.length = length;
    clip.name = attributes.requiredText("name");
    clip.loop = attributes.flag("loop", clip.loop);
    clip.next = attributes.text("next", clip.next);
    readTracks(attributes, "Bone", "name", clip.bones);
    readTracks(attributes, "Node", "path", clip.nodes);
    // Events are added to those of the model, with no replacing by name.
    attributes.forEach("Event", [&](Attributes& event) {
        clip.events.push_back({event.requiredText("function"), event.text("text"), event.number("time")});
    });
    return clip;
}

ClipSet readClipSet(Attributes& attributes, int depth) {
    ClipSet clips;
    if (attributes.has("clips")) {
        if (depth > kDeepestClipFile) {
            attributes.fail("clips", "includes itself");
        }
        const XmlElement file = resources().xml(attributes.text("clips"));
        Attributes included(file);
        clips = readClipSet(included, depth + 1);
        included.finish();
    }
    attributes.forEach("Clip", [&](Attributes& child) {
        // Read in full before the old clip is looked up and replaced, so a clip may be `like` an
        // earlier one of its own name. The replacement takes the old one's place in the set.
        auto clip = std::make_shared<Clip>(readClip(child, clips));
        const auto replaced = findNamedClip(clips, clip->name);
        (replaced == clips.end() ? clips.emplace_back() : *replaced) = std::move(clip);
    });
    return clips;
}

} // namespace

// All values but the angle are mixed in a straight line. From 350 to 10 degrees with a share of
// 0.25, the remainder is -20, which gives 10 - 15 = -5, the same as 355, instead of turning back
// through 180.
TrackSample TrackSample::blend(const TrackSample& from, const TrackSample& to, float share) {
    const auto mix = [&](float TrackSample::*value) { return from.*value + (to.*value - from.*value) * share; };
    // A bone that has spun round takes the short way on.
    const float angle = to.angle + std::remainder(from.angle - to.angle, 360.0f) * (1 - share);
    return {mix(&TrackSample::x),      mix(&TrackSample::y),      angle,
            mix(&TrackSample::scaleX), mix(&TrackSample::scaleY), mix(&TrackSample::alpha),
            mix(&TrackSample::reveal)};
}

// Curves left out fall back to values that change nothing: 0 for what is added, 1 for what is
// multiplied.
Track Track::read(Attributes& attributes) {
    return {.x = Curve::read(attributes, "x", 0),
            .y = Curve::read(attributes, "y", 0),
            .angle = Curve::read(attributes, "angle", 0),
            .scale = Curve::read(attributes, "scale", 1),
            .scaleX = Curve::read(attributes, "scaleX", 1),
            .scaleY = Curve::read(attributes, "scaleY", 1),
            .alpha = Curve::read(attributes, "alpha", 1),
            .reveal = Curve::read(attributes, "reveal", 0)};
}

TrackSample Track::at(float time) const {
    // `scale` multiplies both axes, on top of their own curves.
    const float both = scale.at(time);
    return {x.at(time),     y.at(time),     angle.at(time), both * scaleX.at(time), both * scaleY.at(time),
            alpha.at(time), reveal.at(time)};
}

void Track::stretch(float factor) {
    for (Curve* curve : {&x, &y, &angle, &scale, &scaleX, &scaleY, &alpha, &reveal}) {
        curve->stretch(factor);
    }
}

// A looping clip wraps round, others hold their end. With a length of 2, 5 seconds give 1 when
// looping and 2 otherwise; exactly 2 seconds give 0 when looping.
float Clip::timeAt(double seconds) const {
    return static_cast<float>(loop ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}

ClipSet readClips(Attributes& attributes) {
    return readClipSet(attributes, 0);
}

} // namespace engine
