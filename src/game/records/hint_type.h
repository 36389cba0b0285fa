// The features that the hint panel can introduce.
#pragma once

namespace game {

enum class HintType { None, Rune, Rein, Halidom, Replace, property, Item, Artifact };

} // namespace game
