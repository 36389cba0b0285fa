/*
 * Advances the playing clip once per late update, poses the scene nodes its tracks name, raises
 * the events passed on the way and then moves on to the clip's `next`. `play` only switches clips
 * and resets the time; nothing is posed or raised until the next `onLateUpdate`. `m_fresh` marks
 * that gap between the two, and `play`, `onEnable` and the update all go by it. Bones are not
 * posed here but sampled on request by `sampleBone`, which alone eases over from the previous
 * clip.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/resources/shared_by_copies.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How long a body takes to ease from one state into the next.
constexpr double kBlendSeconds = 0.1;

// Without a clip, or without a track for the bone, the sample is a default one.
TrackSample sampleClipBone(const Clip* clip, double seconds, std::string_view bone) {
    for (std::size_t i = 0; clip && i < clip->bones.size(); ++i) {
        if (clip->bones[i].target == bone) {
            return clip->bones[i].at(clip->timeAt(seconds));
        }
    }
    return {};
}

} // namespace

REGISTER_COMPONENT(Animator);

// The clips are read before `start` is checked against them. An empty `start` is allowed, and then
// nothing plays until `play` is called.
void Animator::configure(Attributes& attributes) {
    m_startState = attributes.text("start");
    m_realTime = attributes.flag("realTime");
    m_clips = sharedByCopies<ClipSet>(attributes, readClips);
    if (!m_startState.empty() && !hasState(m_startState)) {
        attributes.fail("start", "names no clip");
    }
}

void Animator::onEnable() {
    // A state that was asked for while the node was hidden, or by another `onEnable`, stays.
    if (!m_fresh) {
        m_clip = nullptr;
        if (!m_startState.empty()) {
            play(m_startState);
        }
    }
    // Comes after `play`, which may just have stored a previous clip: a new showing starts at once
    // in its state instead of easing over from another.
    m_previousClip = nullptr;
}

Clip* Animator::findClip(std::string_view name) const {
    const auto found = std::find_if(m_clips->begin(), m_clips->end(), [&](auto& clip) { return clip->name == name; });
    return found == m_clips->end() ? nullptr : found->get();
}

void Animator::play(std::string_view state) {
    Clip* clip = findClip(state);
    if (!clip) {
        faults().report(fmt::format("{} has no animation \"{}\"", node().path(), state));
        return;
    }
    // A fresh clip has not been through an update yet, so it is not worth easing from. If `walk`
    // and then `attack` are played during `idle` within one frame, `attack` still eases over from
    // `idle`.
    if (!m_fresh) {
        m_previousClip = m_clip;
        m_previousTime = m_time;
    }
    m_clip = clip;
    m_time = 0;
    m_fresh = true;
    // Lets `onLateUpdate` notice that a listener has played something, even the same clip again.
    ++m_playCount;
}

void Animator::setStateSpeed(std::string_view state, float speed) {
    // The factor is tied to the clip and replaces an earlier one. An unknown name gives null,
    // which never matches a playing clip.
    const Clip* clip = findClip(state);
    std::erase_if(m_stateSpeeds, [&](const auto& entry) { return entry.first == clip; });
    m_stateSpeeds.emplace_back(clip, speed);
}

void Animator::onLateUpdate() {
    if (!m_clip) {
        return;
    }
    float step = (m_realTime ? time().realDelta() : time().delta()) * m_speed;
    for (const auto& [clip, speed] : m_stateSpeeds) {
        step *= clip == m_clip ? speed : 1;
    }
    // A fresh state also fires the events at its very start.
    const double from = std::exchange(m_fresh, false) ? -1e-6 : m_time;
    // A negative step counts as none, so the clip's time never runs backwards.
    m_time += std::max(0.0f, step);
    poseNodes();

    const unsigned playCount = m_playCount;
    fireEvents(from, m_time);
    // If a listener played a state, its choice stands over `next`. What the time has run past the
    // end is not carried over, as `play` starts from 0.
    if (playCount == m_playCount && m_clip && !m_clip->next.empty() && m_time >= m_clip->length) {
        play(m_clip->next);
    }
}

// Raises what lies after `from` and up to `to`, so an event on the border of two frames fires
// once. The due events are copied first, because a listener may call `play` and change `m_clip`.
void Animator::fireEvents(double from, double to) {
    std::vector<ClipEvent> due;
    for (const ClipEvent& event : m_clip->events) {
        // An event set beyond the clip's end fires at its end.
        double at = std::min(event.time, m_clip->length);
        if (m_clip->loop && to > at) {
            // Moves the event to its last round before `to`. With a length of 1, an event at 0.25
            // and a frame from 1.9 to 2.3, it lands at 2.25 and fires. A frame that spans several
            // rounds fires it once.
            at += std::floor((to - at) / m_clip->length) * m_clip->length;
        }
        if (from < at && at <= to) {
            due.push_back(event);
        }
    }
    std::ranges::stable_sort(due, {}, &ClipEvent::time);
    for (const ClipEvent& event : due) {
        // Asked before each event, since a listener may have ended or hidden this component.
        if (isLive()) {
            onEvent(event);
        }
    }
}

void Animator::poseNodes() {
    for (const Track& track : m_clip->nodes) {
        Node& target = node().at(track.target);
        // The rest pose is taken the first time a node is posed, and each sample is applied to it
        // rather than to the current pose; otherwise the offsets and factors would add up from
        // frame to frame.
        auto rest = std::ranges::find_if(m_restPoses, [&](const auto& entry) { return entry.first == &target; });
        if (rest == m_restPoses.end()) {
            rest = m_restPoses.emplace(rest, target, target.localPose());
        }
        // Place and opacity are touched only when the track moves them, so that layout and tweens can have them.
        const TrackSample sample = track.at(m_clip->timeAt(m_time));
        if (track.x.endTime() > 0 || track.y.endTime() > 0) {
            target.setLocalPosition(rest->second.position + glm::vec3(sample.x, sample.y, 0));
        }
        target.setLocalRotation(rest->second.rotation * eulerRotation({0, 0, sample.angle}));
        target.setLocalScale(rest->second.scale * glm::vec3(sample.scaleX, sample.scaleY, 1));
        if (auto* fadable = target.findComponent<Fadable>();
            fadable && (track.alpha.endTime() > 0 || sample.alpha != 1)) {
            fadable->fadeTo(sample.alpha);
        }
    }
}

// The previous clip stands still at the time it was left, while the new one runs. At 0.025 s into
// the new clip, its share is a quarter.
TrackSample Animator::sampleBone(std::string_view bone) const {
    const TrackSample sample = sampleClipBone(m_clip, m_time, bone);
    if (!m_previousClip || m_time >= kBlendSeconds) {
        return sample;
    }
    return TrackSample::blend(sampleClipBone(m_previousClip, m_previousTime, bone), sample,
                              static_cast<float>(m_time / kBlendSeconds));
}

} // namespace engine
