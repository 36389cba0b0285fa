// Looking at the widgets as a player would: what is there, what it says, and whether a finger reaches it.
// A path starts at a panel's name, as in "GamePanel/Ctr/MenuBtn". "(Clone)" may be left out, and "Name[2]" is the
// third child of that name.
#pragma once

#include "engine/scene/node.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Something that the script asked for did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Null if there is none. Where the path fits several, one that is shown wins.
engine::Node* findElement(std::string_view path);
/// It exists, or would once a panel is opened or a list has more cells. False for a misspelt path.
bool couldExist(std::string_view path);
/// Fails if it is missing or hidden.
engine::Node& shownElement(std::string_view path);
/// The path by which `findElement` finds the node.
std::string pathOf(const engine::Node& node);

/// Active, not faded out and not slid off the screen. What a list has scrolled away counts as shown.
bool isOnShow(engine::Node& node);
bool isOnShow(std::string_view path);
/// The shown nodes in drawing order: of every canvas, or from `root` down.
std::vector<engine::Node*> shownElements(engine::Node* root = nullptr);

/// The node's own text, or else the first that is shown below it: without marks, on one line with "\n" for a break.
std::string textOf(engine::Node& node);

void scrollIntoView(engine::Node& node);
/// Whether a finger at this screen point would reach the node, rather than something over it.
bool reaches(engine::Node& node, glm::vec2 point);
/// Scrolls it into view, and tells whether it is shown and a tap on its centre would reach it.
bool canTap(engine::Node& node);

} // namespace playtest
