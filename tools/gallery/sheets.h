// The gallery's sheets. Each starts a game of its own and writes its pages as NAME-1.png, NAME-2.png and so on.
#pragma once

#include <string>

namespace gallery {

struct Request {
    /// Where the pages go, and how their names begin.
    std::string name;
    std::string tourFolder;
    /// The only tour to walk; empty for all.
    std::string tour;
    /// Of a panel's screenshot, in pixels: the narrowest window, unless another is asked for.
    int screenWidth = 405;
};

/// Poses from every clip that the game plays, for every hero, monster and boss; then the monsters' colours and the
/// gift dragon.
void drawFighters(const Request& request);
/// Moments of every effect, in a battle that stands still, on each scenery in turn.
void drawEffects(const Request& request);
/// Each scenery from all round, at the ends of the camera's pitch and zoom.
void drawSceneries(const Request& request);
/// Every picture of the icon folders, and those that effects are made of.
void drawIcons(const Request& request);
/// Every screen in both languages, as the tours reach it. Fails on a flaw, and on a panel that no tour shows.
void drawPanels(const Request& request);

} // namespace gallery
