/*
 * Loads templates and builds node trees from them. Templates named by a path are expanded once and
 * kept in a cache held by the world; those parsed from text are kept there too, but cannot be
 * found by path. A copy is built inactive in two passes, first all nodes and components, then
 * their configuration, and `makeCopy` renames and activates it at the end.
 */
#include "engine/resources/template.h"

#include "engine/base/log.h"
#include "engine/resources/attributes.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_tree.h"
#include "engine/scene/world.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// Templates live as long as the world, because what their copies share is keyed by their elements.
struct TemplateCache {
    std::map<std::string, TemplateRef, std::less<>> byPath;
    // Keeps these alive even when the caller lets go: a freed element's address could be reused
    // and then match what copies of the old template shared.
    std::vector<TemplateRef> unnamed;
};

TemplateRef cachedTemplate(std::string_view path) {
    auto& byPath = world().system<TemplateCache>().byPath;
    if (const auto found = byPath.find(path); found != byPath.end()) {
        return found->second;
    }
    // The right side is evaluated first, so a file that is missing or malformed throws before an
    // empty entry is made.
    return byPath[std::string(path)] = std::make_shared<Template>(expandTemplate(resources().xml(path)));
}

using Unconfigured = std::vector<std::pair<Component*, const XmlElement*>>;

// Only attaches the components and notes them, parents before children, each with the element in
// `source` that will configure it. Those pointers hold as long as `source` does.
void fillNode(Node& node, const Template& source, Unconfigured& components) {
    node.setLocalPosition(source.pose.position);
    node.setLocalRotation(source.pose.rotation);
    node.setLocalScale(source.pose.scale);
    if (!source.tag.empty()) {
        node.setTag(source.tag);
    }
    for (const Template::Part& part : source.components) {
        components.emplace_back(&node.attach(part.make()), &part.element);
    }
    for (const Template& child : source.children) {
        fillNode(world().createNode(child.name, &node, child.active), child, components);
    }
}

Node& makeCopy(const TemplateRef& source, Node* parent, Start start) {
    if (!source) {
        throw std::invalid_argument("cannot copy a missing template");
    }
    Node& copy = buildTemplate(*source, parent);
    copy.setName(source->name + "(Clone)");
    // Comes last, so the copy already has its final name when it comes to life. A template written
    // as inactive stays so even with `AsWritten`.
    copy.setActive(source->active && start == Start::AsWritten);
    return copy;
}

} // namespace

bool templateExists(std::string_view path) {
    return world().system<TemplateCache>().byPath.contains(path) || resources().locate(path, ".xml");
}

TemplateRef loadTemplate(std::string_view path) {
    // Only absence gives null; an error in an existing file passes through as an exception.
    if (!templateExists(path)) {
        faults().report(fmt::format("missing template {}", path));
        return nullptr;
    }
    return cachedTemplate(path);
}

TemplateRef loadSceneTemplate(std::string_view name) {
    // Skips the check for existence, so a missing scene throws instead of giving null.
    return cachedTemplate(fmt::format("scenes/{}", name));
}

TemplateRef parseTemplate(std::string_view xml, std::string file) {
    auto parsed = std::make_shared<Template>(expandTemplate(parseXml(xml, std::move(file))));
    return world().system<TemplateCache>().unnamed.emplace_back(std::move(parsed));
}

Node& buildTemplate(const Template& source, Node* parent) {
    // Inactive until the caller activates it, so no component comes to life half configured.
    Node& root = world().createNode(source.name, parent, false);
    try {
        Unconfigured components;
        fillNode(root, source, components);
        // By now the whole tree exists, so a node path may lead to a node written further down.
        for (const auto& [component, element] : components) {
            Attributes attributes(*element, &component->node());
            // Must be read before `configure`, where `sharedByCopies` may finish the element and
            // would fail on an unread "enabled".
            component->setEnabled(attributes.flag("enabled", true));
            component->configure(attributes);
            attributes.finish();
        }
    } catch (...) {
        // Removes the half-built tree, so a content error leaves no remains in the scene.
        root.destroy();
        throw;
    }
    return root;
}

Node& instantiate(const TemplateRef& source, Start start) {
    return makeCopy(source, nullptr, start);
}

Node& instantiate(const TemplateRef& source, Node& parent, Start start) {
    return makeCopy(source, &parent, start);
}

} // namespace engine
