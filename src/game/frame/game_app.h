// Brings the battle scene to life and answers the machine: its keys, losing and regaining focus, and quitting.
// It stands last in the scene, because its first frame needs the save migrated and the heroes preloaded.
#pragma once

#include "game/frame/singleton.h"

#include <optional>

namespace game {

/// The gold for a stretch of real time out of focus: six a minute for up to a week, scaled by the stage.
float absenceGold(int stage, float secondsAway);

class GameApp : public MonoSingleton<GameApp> {
public:
    void onStart() override;
    void onUpdate() override;

private:
    static void UIInit();
    static void GameSaveInit();
    /// The back key closes the dialog on top as its way out would; with none that it can close, it asks whether to
    /// leave, over whatever is open, unless `mayAskToLeave` is false, as while a guide runs.
    static void answerBackKey(bool mayAskToLeave);
    void OnApplicationFocus(bool focus);

    /// Real time of the last save on a focus change.
    double m_fLastSaveTime = 0;
    /// Real time at which focus was lost, while it is.
    std::optional<double> m_fOutGameTime;
};

} // namespace game
