/*
 * Draws a figure from flat parts whose bones are posed anew at each draw. configure reads a
 * skeleton and a sheet of parts into a constant rig, and setMaterial fills the puppet's own
 * sprites, one for each part and in the same order. submit adds the body and the shadow as two
 * pieces, which draw tells apart by number. For the body, draw walks the bones once, parents
 * before children, then carries the corners of each part through its bone.
 */
#include "engine/field/puppet.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/field/field_view.h"
#include "engine/resources/resources.h"
#include "engine/resources/shared_by_copies.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Material {
    std::vector<std::pair<std::string, std::string>> swaps;
};

/// A figure's bones, parents first, and its parts in drawing order. Its units are the picture's, with y up.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;
        glm::vec2 pivot{0};
        bool hidden = false;
    };
    struct Part {
        Sprite sprite;
        int bone;
    };

    std::vector<Bone> bones;
    std::vector<Part> parts;
    glm::vec2 feet{0};
    /// World units per unit of the picture.
    float unit = 1;
    Sprite shadow;
    float shadowWidth = 0;

    int indexOf(std::string_view bone) const {
        const auto found = std::ranges::find(bones, bone, &Bone::name);
        return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
    }
};

namespace {

constexpr glm::vec2 kFlipY{1, -1};
constexpr int kShadowPiece = 1;

/// Where a bone has carried the points of the picture.
struct BonePose {
    glm::vec2 origin{0};
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    float alpha = 1;

    glm::vec2 along(glm::vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    glm::vec2 at(glm::vec2 point) const { return origin + along(point); }

    BonePose child(const Rig::Bone& bone, const TrackSample& sample) const {
        // The sample's scale comes before its turn, and both happen within the parent's axes, so a
        // child inherits the turn, scale and alpha of its parent.
        BonePose pose{.xAxis = along(turned({sample.scaleX, 0}, sample.angle)),
                      .yAxis = along(turned({0, sample.scaleY}, sample.angle)),
                      .alpha = alpha * sample.alpha * (bone.hidden ? sample.reveal : 1)};
        // Pivots are points of the whole picture, not offsets from the parent, so the origin is
        // chosen to bring the pivot to its moved place. Under an unmoved parent, a pivot of (10,
        // 20) turned by 90 degrees gives the origin (30, 10), and the pivot itself stays at (10,
        // 20).
        pose.origin = at(bone.pivot + glm::vec2(sample.x, sample.y)) - pose.along(bone.pivot);
        return pose;
    }
};

/// Adds a bone, or changes the one of that name.
void readBone(Attributes& attributes, Rig& rig) {
    const std::string name = attributes.requiredText("name");
    if (rig.indexOf(name) < 0) {
        rig.bones.push_back({.name = name});
    }
    // Taken after the push, which may move the bones in memory.
    Rig::Bone& bone = rig.bones.at(static_cast<std::size_t>(rig.indexOf(name)));
    if (attributes.has("parent")) {
        bone.parent = rig.indexOf(attributes.text("parent"));
        // A bone may name neither itself nor a later one, since draw needs the parent's pose
        // first.
        if (bone.parent < 0 || bone.parent >= rig.indexOf(name)) {
            attributes.fail("parent", "names no earlier bone");
        }
    }
    // The file counts y downwards, so 10 20 is kept as (10, -20). The fallback is flipped
    // beforehand so that the second flip restores it.
    bone.pivot = attributes.vec2("pivot", bone.pivot * kFlipY) * kFlipY;
    bone.hidden = attributes.flag("hidden", bone.hidden);
}

Rig readRig(Attributes& attributes) {
    Rig rig;
    const XmlElement file = resources().xml(attributes.requiredText("skeleton"));
    Attributes skeleton(file);
    rig.feet = skeleton.vec2("feet") * kFlipY;
    // A scale of 1 with 100 picture units to the world unit gives 0.01.
    rig.unit = attributes.number("scale", 1) / skeleton.number("unit", 100);
    rig.shadow = loadSprite(skeleton.requiredText("shadow"));
    rig.shadowWidth = attributes.number("shadow", 0.75f);
    // The skeleton goes first, so the puppet's own entries can change its bones or hang new ones
    // on them.
    for (Attributes* source : {&skeleton, &attributes}) {
        source->forEach("Bone", [&](Attributes& bone) { readBone(bone, rig); });
    }
    skeleton.finish();

    // A part hangs on the bone of its name; "head.back" is a second part on the bone "head".
    for (const Sprite sprite : loadSpriteSheet(attributes.requiredText("art"))) {
        // Without a dot, find gives npos and the whole name is used.
        const int bone = rig.indexOf(std::string_view(sprite.name()).substr(0, sprite.name().find('.')));
        if (bone < 0) {
            attributes.fail("art", fmt::format("has a part \"{}\" without a bone", sprite.name()));
        }
        rig.parts.push_back({sprite, bone});
    }
    return rig;
}

} // namespace

REGISTER_COMPONENT(Puppet);

MaterialRef loadMaterial(std::string_view path) {
    static SceneLocal<std::map<std::string, MaterialRef, std::less<>>> known;
    if (const auto found = known->find(path); found != known->end()) {
        return found->second;
    }
    // A missing material is not remembered, so asking for it again reports it again.
    if (!resources().locate(path, ".xml")) {
        faults().report(fmt::format("missing material {}", path));
        return nullptr;
    }
    const XmlElement file = resources().xml(path);
    Attributes attributes(file);
    auto material = std::make_shared<Material>();
    attributes.forEach("Swap", [&](Attributes& swap) {
        material->swaps.emplace_back(swap.requiredText("from"), swap.requiredText("to"));
    });
    attributes.finish();
    return (*known)[std::string(path)] = std::move(material);
}

void Puppet::configure(Attributes& attributes) {
    FieldVisual::configure(attributes);
    m_rig = sharedByCopies<Rig>(attributes, readRig);
    // Comes after the rig, as the skin is built from its parts.
    setMaterial(nullptr);
}

void Puppet::setMaterial(const MaterialRef& material) {
    m_skin.clear();
    for (std::size_t i = 0; m_rig && i < m_rig->parts.size(); ++i) {
        // Starts from the rig's sprite and not from the last skin, so a new material replaces the
        // old one instead of adding to it.
        const Sprite drawn = m_rig->parts[i].sprite;
        m_skin.push_back(material && !material->swaps.empty() ? drawn.recoloured(material->swaps) : drawn);
    }
}

void Puppet::submit(FieldView& view) {
    if (m_rig) {
        FieldVisual::submit(view);
        // The floor is not sorted by depth, so 0 serves for any place. Being an earlier layer, it
        // keeps the shadow beneath standing figures.
        view.add(*this, FieldLayer::Floor, 0, kShadowPiece);
    }
}

void Puppet::draw(const FieldView& view, int piece) {
    const Pose pose = node().worldPose();
    const Animator* animator = node().findInParents<Animator>();
    const auto sampleOf = [&](const Rig::Bone& bone) {
        return animator ? animator->sampleBone(bone.name) : TrackSample();
    };
    if (piece == kShadowPiece) {
        // The shadow fades with the first bone. Without a width its alpha is 0, and drawFlat then
        // draws nothing.
        const float alpha = m_rig->shadowWidth > 0 ? sampleOf(m_rig->bones.at(0)).alpha : 0;
        // The height is dropped, so the shadow stays on the ground when the figure leaves it.
        view.drawFlat(m_rig->shadow, pose.position * glm::vec3(1, 0, 1), glm::vec2(m_rig->shadowWidth * pose.scale.y),
                      0, {1, 1, 1, alpha});
        return;
    }
    const Spot spot = view.project(pose.position);
    if (!spot.inFront()) {
        return;
    }

    const float size = spot.scale * pose.scale.y * m_rig->unit;
    // A negative x axis mirrors the whole figure, bones included, so the turns of the animation
    // are mirrored with it.
    BonePose stand{.xAxis = {size * view.facing(node().forward()), 0}, .yAxis = {0, size}};
    // Brings the feet, rather than the picture's corner, onto the projected spot.
    stand.origin = spot.screen - stand.along(m_rig->feet);
    std::vector<BonePose> bones;
    bones.reserve(m_rig->bones.size());
    for (const Rig::Bone& bone : m_rig->bones) {
        // The parent's pose is already in the list, because readBone lets a bone name only an
        // earlier parent.
        bones.push_back((bone.parent < 0 ? stand : bones[bone.parent]).child(bone, sampleOf(bone)));
    }
    for (std::size_t i = 0; i < m_skin.size(); ++i) {
        const BonePose& bone = bones[m_rig->parts[i].bone];
        const auto corner = [&](float x, float y) { return bone.at(m_skin[i].viewBox().at({x, y}) * kFlipY); };
        if (bone.alpha > 0) {
            view.list().drawSprite(m_skin[i], {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                                   {1, 1, 1, std::min(bone.alpha, 1.0f)});
        }
    }
}

} // namespace engine
