#include "engine/ui/back_key.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

/// Whether a finger on the node's centre would land on it or inside it, rather than on something over it.
bool isOnTop(Node& node) {
    const Node* hit = nodeAt(screenBox(node).centre());
    return hit && (hit == &node || hit->isInside(node));
}

} // namespace

REGISTER_COMPONENT(BackKey);

Node* backKeyTarget() {
    const std::vector<Canvas*> all = canvases();
    for (auto canvas = all.rbegin(); canvas != all.rend(); ++canvas) {
        // Later nodes are drawn over earlier ones.
        const std::vector<BackKey*> marks = (*canvas)->node().allInChildren<BackKey>();
        for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
            if (Node& node = (*mark)->node(); isShown(node) && isOnTop(node)) {
                return &node;
            }
        }
    }
    return nullptr;
}

} // namespace engine
