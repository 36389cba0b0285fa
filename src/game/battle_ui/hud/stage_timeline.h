// What reaching a stage sets off outside the fight: reports, scores, new features and their hints.
#pragma once

namespace game {

/// Sends the analytics snapshots and the leaderboard score that are due at this stage.
void reportStage(int lv);

/// Opens the features of this stage, each once per save.
void TimelineGuide(int lv);

} // namespace game
