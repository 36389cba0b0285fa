// An animation clip: curves for named targets, and events at fixed times.
// Every instance of a template shares its clips, so an event added to one is heard by all of them.
#pragma once

#include "engine/animation/curve.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ClipEvent {
    std::string function;
    std::string text;
    float time = 0;
};

/// How far a target is from its rest pose at one moment.
struct TrackSample {
    float x = 0;
    float y = 0;
    float angle = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
    /// How far a bone that is hidden at rest is shown.
    float reveal = 0;

    static TrackSample blend(const TrackSample& from, const TrackSample& to, float share);
};

/// The curves `x`, `y`, `angle` (degrees, anticlockwise), `scale`, `scaleX`, `scaleY`, `alpha` and `reveal`.
struct Track {
    std::string target;
    Curve x, y, angle;
    Curve scale{1}, scaleX{1}, scaleY{1}, alpha{1};
    Curve reveal;

    static Track read(Attributes& attributes);
    TrackSample at(float time) const;
    void stretch(float factor);
};

struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    /// The state that follows when this one has played through; empty to stay.
    std::string next;
    /// Tracks of a puppet's bones, which cost nothing until it is drawn.
    std::vector<Track> bones;
    /// Tracks of the nodes at paths below the animator.
    std::vector<Track> nodes;
    std::vector<ClipEvent> events;

    /// Where in the clip a state is that has run for `seconds`.
    float timeAt(double seconds) const;
};

using ClipSet = std::vector<std::shared_ptr<Clip>>;

/// The clips of the animation file that the attribute `clips` names, then the element's own `<Clip>` children.
ClipSet readClips(Attributes& attributes);

} // namespace engine
