/*
 * Finds nodes by path among the live canvases, spells the path of a given node, and judges whether
 * a node is shown and a finger would hit it. findElement() and pathOf() must agree on one rule, so
 * change them together: both drop "(Clone)", skip doomed nodes and count namesakes from 0.
 * couldExist() goes on to the templates when the live tree has no match. canTap() scrolls first,
 * and only then measures the node and asks what lies under its centre.
 */
#include "playtest/elements.h"

#include "engine/base/parse.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_tree.h"
#include "engine/ui/ui.h"
#include "game/frame/panels/ui_base_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace playtest {
namespace {

using engine::Node;

std::string_view plainName(std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    return name.ends_with(kClone) ? name.substr(0, name.size() - kClone.size()) : name;
}

// The index falls only when a live child's name fits: for Cell[2] it goes 2, 1, 0, and the third
// such child is returned. An index that is no number becomes -1, which never meets 0, so the
// result is null.
Node* childNamed(const Node& parent, std::string_view segment) {
    int index = 0;
    if (const std::size_t open = segment.rfind('['); open != std::string_view::npos && segment.ends_with(']')) {
        index = engine::parseInt(segment.substr(open + 1, segment.size() - open - 2)).value_or(-1);
        segment = segment.substr(0, open);
    }
    for (Node* child : parent.children()) {
        if (!child->isDoomed() && plainName(child->name()) == plainName(segment) && index-- == 0) {
            return child;
        }
    }
    return nullptr;
}

Node* descend(Node* node, std::span<const std::string_view> segments) {
    for (const std::string_view segment : segments) {
        node = node ? childNamed(*node, segment) : nullptr;
    }
    return node;
}

/// Where a node's path begins: at its outermost panel, or at its canvas if it is in none.
const Node* pathStart(const Node& node) {
    const Node* start = nullptr;
    for (const Node* above = &node; above; above = above->parent()) {
        // A panel higher up replaces what was found below it, while a canvas counts only if
        // nothing was found yet.
        if (above->findComponent<game::UIBasePanel>() || (!start && above->findComponent<engine::Canvas>())) {
            start = above;
        }
    }
    return start;
}

// Drops the index too, so Cell(Clone)[2] gives Cell, and the template search pays no heed to how
// many there are.
std::string_view nameIn(std::string_view segment) {
    return plainName(segment.substr(0, segment.rfind('[')));
}

bool templateHas(const engine::Template& source, std::span<const std::string_view> segments);

/// Whether the segments lead into a copy of some template.
bool copyWouldHave(std::span<const std::string_view> segments) {
    // The slash keeps Cell from matching a template called BigCell.
    const std::string ending = fmt::format("/{}", nameIn(segments.front()));
    return std::ranges::any_of(engine::resources().list("", ".xml", true), [&](const std::string& path) {
        return path.ends_with(ending) && templateHas(*engine::loadTemplate(path), segments.subspan(1));
    });
}

bool templateHas(const engine::Template& source, std::span<const std::string_view> segments) {
    const auto leadsOn = [&](const engine::Template& child) {
        return child.name == nameIn(segments.front()) && templateHas(child, segments.subspan(1));
    };
    // The empty rest must be tested first, as the other two read the front segment. Each descent
    // uses up one segment, which ends the recursion between this and copyWouldHave().
    return segments.empty() || std::ranges::any_of(source.children, leadsOn) || copyWouldHave(segments);
}

} // namespace

Node* findElement(std::string_view path) {
    const std::vector<std::string_view> segments = engine::split(path, '/');
    Node* found = nullptr;
    // Keeps the first candidate that exists, shown or not, until a shown one replaces it. True
    // ends the search.
    const auto isBest = [&](Node* candidate) {
        const bool shown = candidate && isOnShow(*candidate);
        found = shown || !found ? candidate : found;
        return shown;
    };

    std::vector<Node*> queue;
    for (const engine::Canvas* canvas : engine::canvases()) {
        Node& root = canvas->node();
        if (plainName(root.name()) == plainName(segments.at(0)) &&
            isBest(descend(&root, std::span(segments).subspan(1)))) {
            return found;
        }
        queue.push_back(&root);
    }
    // Breadth first, so that a panel comes before anything of its name inside another.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* parent = queue[next];
        // A hidden match ends the search too when its path begins at a child of this parent: the
        // path then names that very node, and a namesake deeper down would be another.
        if (isBest(descend(parent, segments)) || (found && pathStart(*found)->parent() == parent)) {
            break;
        }
        queue.insert(queue.end(), parent->children().begin(), parent->children().end());
    }
    return found;
}

bool couldExist(std::string_view path) {
    if (findElement(path)) {
        return true;
    }
    const std::vector<std::string_view> segments = engine::split(path, '/');
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (copyWouldHave(std::span(segments).subspan(i))) {
            return true;
        }
        // The segments are views into path, so for A/B/C and i = 1 this looks up A/B. If that is
        // missing, there is no live node for the rest to appear under.
        if (!findElement({path.begin(), segments[i].end()})) {
            break;
        }
    }
    return false;
}

Node& shownElement(std::string_view path) {
    Node* node = findElement(path);
    if (!node || !isOnShow(*node)) {
        throw Failure(fmt::format("{} is {}", path, node ? "hidden" : "missing"));
    }
    return *node;
}

std::string pathOf(const Node& node) {
    const std::string_view name = plainName(node.name());
    if (!node.parent()) {
        return std::string(name);
    }
    const auto& siblings = node.parent()->children();
    // Counts the live namesakes before this node, as childNamed() does: the first gets no index,
    // and the third becomes Cell[2].
    const auto index = std::count_if(siblings.begin(), std::ranges::find(siblings, &node), [&](const Node* sibling) {
        return !sibling->isDoomed() && plainName(sibling->name()) == name;
    });
    const std::string segment = index == 0 ? std::string(name) : fmt::format("{}[{}]", name, index);
    return pathStart(node) == &node ? segment : pathOf(*node.parent()) + '/' + segment;
}

bool isOnShow(Node& node) {
    Node* frame = &node;
    // Climbs to the outermost list and judges by its box, so that a cell's own scroll position
    // does not matter.
    while (Node* list = engine::nearestWith<engine::ScrollView>(frame->parent())) {
        frame = list;
    }
    const engine::WidgetContext context = engine::contextOf(*frame);
    const engine::Box box = context.placement.toScreen(context.box);
    // A box without area has an empty intersection, so there the centre decides.
    const bool onScreen = !box.intersection(context.clip).empty() || context.clip.contains(box.centre());
    return engine::isShown(node) && onScreen && context.placement.scale() > 0;
}

bool isOnShow(std::string_view path) {
    Node* node = findElement(path);
    return node && isOnShow(*node);
}

std::vector<Node*> shownElements(Node* root) {
    std::vector<Node*> shown;
    if (root) {
        std::ranges::copy_if(root->subtree(), std::back_inserter(shown), [](Node* node) { return isOnShow(*node); });
        return shown;
    }
    for (const engine::Canvas* canvas : engine::canvases()) {
        std::ranges::copy(shownElements(&canvas->node()), std::back_inserter(shown));
    }
    return shown;
}

std::string textOf(Node& node) {
    for (const engine::Text* text : node.allInChildren<engine::Text>()) {
        std::string line = text->plainText();
        if (line.empty() || !text->enabled() || !engine::isShown(text->node())) {
            continue;
        }
        for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at)) {
            line.replace(at, 1, "\\n");
        }
        return std::string(engine::trim(line));
    }
    return {};
}

void scrollIntoView(Node& node) {
    // Goes from the inner list outward. A node that is not inside a list's content is not revealed
    // by that list.
    for (Node* list = &node; (list = engine::nearestWith<engine::ScrollView>(list->parent()));) {
        if (auto& view = list->get<engine::ScrollView>(); node.isInside(view.content())) {
            view.reveal(node);
        }
    }
}

// A hit on the node or on something inside it counts. A hit on an ancestor counts only if the
// node's context blocks taps and both have the same nearest click handler. No hit at all gives
// false.
bool reaches(Node& node, glm::vec2 point) {
    Node* hit = engine::nodeAt(point);
    if (!hit || hit == &node || hit->isInside(node)) {
        return hit != nullptr;
    }
    // A label lets the finger through to the button or the list that it stands on.
    return node.isInside(*hit) && engine::contextOf(node).blocksTaps &&
           engine::nearestWith<engine::ClickHandler>(&node) == engine::nearestWith<engine::ClickHandler>(hit);
}

bool canTap(Node& node) {
    if (!isOnShow(node)) {
        return false;
    }
    scrollIntoView(node);
    return reaches(node, engine::screenBox(node).centre());
}

} // namespace playtest
