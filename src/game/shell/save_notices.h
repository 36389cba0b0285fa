// What the window tells the player about the save: a banner while progress is not being kept, and, once after a start,
// what became of a save that the load could not take as it was. Both lie above every panel and the guide.
#pragma once

#include "engine/scene/component.h"
#include "game/records/save_trouble.h"

namespace game {

/// Shows its banner, which says why the player's progress is not being kept, while that lasts. The banner takes a strip
/// of its own at the top: the panels shrink below it, so that it covers no control and no counter on any screen.
/// It blocks no tap.
class SaveTroubleNotice : public engine::Component {
public:
    void onUpdate() override;

private:
    void makeRoomForBanner(bool shown);

    SaveTrouble m_shown = SaveTrouble::None;
};

/// Tells once, after the load, that the save was set aside, left where it was or mended, and names the file that holds
/// it as it was found. Any tap on it closes it.
class SaveFateNotice : public engine::Component {
public:
    void onStart() override;

private:
    void close();
};

/// The language key of the banner's words for a cause.
const char* troubleKey(SaveTrouble trouble);
/// The language key of the notice's words for what became of a save.
const char* fateKey(const SaveFate& fate);

} // namespace game
