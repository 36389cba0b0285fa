/// The gallery's sheets. Each starts a game of its own and writes its pages as NAME-1.png, NAME-2.png and so on.
#pragma once

#include <string>

namespace gallery {

/// Poses from every clip that the game plays, for every hero, monster and boss.
void drawFighters(const std::string& name);
/// Moments of every effect, in a battle that stands still, on each scenery in turn.
void drawEffects(const std::string& name);
/// Every picture of the icon folders, and those that effects are made of.
void drawIcons(const std::string& name);

} // namespace gallery
