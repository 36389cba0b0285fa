// The tutorial's director. A guide is a script of steps: a line with a '/' is the path of an element that a hand
// points at until the player taps it, and any other line is the key of a text that stays until it is tapped.
// Each guide runs once per save. A step that cannot be shown is skipped, so the player is never stuck.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/singleton.h"

#include <string>
#include <vector>

namespace game {

class CircleGuideCtrl;
class EventTriggerListener;

class GuideManager : public MonoSingleton<GuideManager> {
public:
    bool IsGuide = false;
    /// Steps whose element never showed.
    int skippedSteps = 0;
    /// Which screen the intro's end event shows: the battle when set, else the main menu.
    bool isReturn = false;
    /// The curtain that passes over a change of screen.
    engine::Handle<engine::Node> obj;

    /// Pays the guide's gift and starts it in place of any running one, unless it has been started before.
    void StartGuider(const std::string& file);
    /// Draws the curtain `obj` across the screen.
    void playTransition();

    /// What the player should tap now: the highlighted element, the text box, or a reward that came between.
    /// Null between steps.
    engine::Node* awaitedTap() const;

    void onCreate() override;
    void onLateUpdate() override;

private:
    void Init(const std::string& file);
    void Next();
    void finish();
    void ShowDesc(const std::string& key);
    /// Keeps the text box away from the element that the next step will point at.
    void placeTextBox();
    void ShowHightLight(const std::string& line);
    engine::Routine FindUI(std::string path);
    void highlight(engine::Node& element);
    void dropHighlight();
    void CancelHightLight(engine::Node& tapped);
    void GuideBtnLinsten();

    engine::Handle<CircleGuideCtrl> m_CircleGuideCtrl;
    engine::Handle<engine::Node> m_CurTarget;
    engine::Handle<EventTriggerListener> m_tapListener;
    engine::Handle<engine::Node> m_GuideBtn;
    engine::Handle<engine::Node> m_GuideMouse;
    std::vector<std::string> m_NameArray;
    std::size_t m_CurIndex = 0;
    engine::TaskHandle m_lookup;
};

} // namespace game
