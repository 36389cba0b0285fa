#include "game/shell/guide_manager.h"

#include "engine/base/parse.h"
#include "game/config/language/language_manager.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_mask.h"
#include "game/shell/ui_off_line_panel.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// Game seconds that a screen gets to open before its element is looked for.
constexpr float kLookupDelay = 0.1f;
/// Real seconds for which an element may be missing before its step is skipped.
constexpr float kLookupPatience = 2;
/// Closer than this to the right or bottom edge, the hand turns over to stay in sight.
constexpr float kHandRoom = 220;
/// The fingertip rests this far off the element's centre, so that the label stays readable.
constexpr float kFingertipShift = 20;
/// The text box's distance from the top of the screen, below the counters and the stage, and from the bottom.
constexpr float kBoxFromTop = 380;
constexpr float kBoxFromBottom = 50;

/// These open by themselves and have something to give, so a guide steps aside until they are closed.
constexpr std::array kRewardPopups{UIPanelID::ID_PopupPanel, UIPanelID::ID_DragonPopupPanel,
                                   UIPanelID::ID_BossAwardPanel};

UIBasePanel* waitingReward() {
    for (const UIPanelID id : kRewardPopups) {
        if (UIBasePanel* popup = UIPanelManager::Instance().getUIPanelFromShowedDict(id)) {
            return popup;
        }
    }
    return nullptr;
}

void payGuideGift(std::string_view guide) {
    GameDateManager& state = GameDateManager::Instance();
    if (guide == "MainGuide") {
        state.AddYeDiamon(500);
    } else if (guide == "OpenGemGuide") {
        state.AddDiamon(550);
        state.AddPurDiamon(400);
        state.m_playerCache.m_PromotionGem = 1;
    } else if (guide == "HalidomGuide") {
        constexpr int kLentHalidom = 50003;
        state.AddTimeHalidom(kLentHalidom);
        state.AddHalidomdebris(kLentHalidom, 50);
    }
}

void closeBagAndDialogs() {
    UIEventMessage::BroadcastEvent(UIEvent::UIFB_CloseBag);
    UIPanelManager::Instance().HideHintPanel();
}

bool isInSight(engine::Node& element) {
    return engine::isShown(element) && engine::kScreenBox.contains(engine::screenBox(element).centre());
}

bool isPathStep(const std::string& line) {
    return line.find('/') != std::string::npos;
}

/// A script names a panel by its template; in the scene it is a copy.
std::string scenePathOf(std::string line) {
    return line.insert(line.find('/'), "(Clone)");
}

/// The element at that path, scrolled into view; null when the player cannot see it.
engine::Node* findGuideElement(const std::string& path) {
    engine::Node* element = engine::world().findNamed(path);
    if (!element) {
        return nullptr;
    }
    if (auto* list = element->findInParents<engine::ScrollView>()) {
        list->reveal(*element);
    }
    return isInSight(*element) ? element : nullptr;
}

} // namespace

REGISTER_COMPONENT(GuideManager);

void GuideManager::onCreate() {
    obj = node().at("Transition");
    m_CircleGuideCtrl = node().get<CircleGuideCtrl>("Step/Mask");
    m_GuideMouse = node().at("Step/Hand");
    m_GuideBtn = bindClick(this, "Step/GuideBtn", &GuideManager::GuideBtnLinsten).node();
}

void GuideManager::playTransition() {
    obj->get<engine::Animator>().play("Start");
}

void GuideManager::StartGuider(const std::string& file) {
    GameDateManager& state = GameDateManager::Instance();
    std::vector<std::string>& started = state.m_playerCache.m_GuideList;
    if (std::ranges::find(started, file) != started.end()) {
        engine::logDebug("指引完毕");
        return;
    }
    started.push_back(file);
    IsGuide = state.IsGuideAction = true;
    payGuideGift(file);

    // First, before the battle screen that the menu makes way for would close it with its gold.
    UIOffLinePanel::setAside();
    closeBagAndDialogs();
    UIEventMessage::BroadcastEvent(UIEvent::UIMain_GotoGuide);

    Init(file);
    m_CircleGuideCtrl->node().setActive(true);
    Next();
}

void GuideManager::Init(const std::string& file) {
    constexpr std::string_view kLineEnd = "\r\n";
    m_NameArray.clear();
    m_CurIndex = 0;
    const std::optional<std::string> script = engine::resources().findText(Define::LanguageFilesPath + file);
    if (!script) {
        engine::faults().report(fmt::format("The guide {} has no script", file));
        return;
    }
    for (std::size_t begin = 0; begin < script->size();) {
        const std::size_t end = std::min(script->find(kLineEnd, begin), script->size());
        if (end > begin) {
            m_NameArray.push_back(script->substr(begin, end - begin));
        }
        begin = end + kLineEnd.size();
    }
}

void GuideManager::Next() {
    m_lookup.stop();
    dropHighlight();
    m_GuideBtn->setActive(false);
    if (m_CurIndex >= m_NameArray.size()) {
        finish();
        return;
    }
    const std::string line = m_NameArray[m_CurIndex++];
    if (isPathStep(line)) {
        ShowHightLight(line);
    } else {
        ShowDesc(line);
    }
}

void GuideManager::finish() {
    GameDateManager& state = GameDateManager::Instance();
    m_CircleGuideCtrl->node().setActive(false);
    state.m_playerCache.m_GameStart = 1;
    // Before the dialogs close, because closing one can start the next guide.
    IsGuide = state.IsGuideAction = false;
    engine::logDebug("加载完毕");
    closeBagAndDialogs();
}

void GuideManager::ShowDesc(const std::string& key) {
    m_GuideBtn->setActive(true);
    setText(*m_GuideBtn, "Place/Box/Desc", LanguageManager::Instance().GetDesc(engine::trim(key)).m_Desc);
}

void GuideManager::placeTextBox() {
    const bool pointsNext = m_CurIndex < m_NameArray.size() && isPathStep(m_NameArray[m_CurIndex]);
    engine::Node* next = pointsNext ? engine::world().findNamed(scenePathOf(m_NameArray[m_CurIndex])) : nullptr;
    const bool low = next && isInSight(*next) && engine::screenBox(*next).centre().y > engine::kScreenBox.centre().y;

    auto& box = m_GuideBtn->get<engine::Rect>("Place");
    box.setAnchoredPosition({0, low ? kBoxFromBottom + box.size().y - engine::kScreenSize.y : -kBoxFromTop});
}

void GuideManager::ShowHightLight(const std::string& line) {
    m_lookup = startRoutine(FindUI(scenePathOf(line)));
}

// Runs for the whole step: the fight goes on under the guide, and may take the element away again.
engine::Routine GuideManager::FindUI(std::string path) {
    co_await engine::seconds(kLookupDelay);
    double lastSeen = engine::time().preciseRealNow();
    while (engine::time().preciseRealNow() - lastSeen < kLookupPatience) {
        if (waitingReward()) {
            lastSeen = engine::time().preciseRealNow();
        } else if (engine::Node* element = findGuideElement(path)) {
            highlight(*element);
            while (m_CurTarget && isInSight(*m_CurTarget) && !waitingReward()) {
                co_await engine::nextFrame();
            }
            dropHighlight();
            lastSeen = engine::time().preciseRealNow();
        }
        co_await engine::nextFrame();
    }
    ++skippedSteps;
    engine::logWarning("The guide skips {}, which is not shown", path);
    Next();
}

void GuideManager::highlight(engine::Node& element) {
    m_CurTarget = element;
    m_CircleGuideCtrl->SetTarget(element);
    m_GuideMouse->setActive(true);
    m_tapListener = EventTriggerListener::GetLinsten(tapReceiver(element));
    m_tapListener->m_DelegateOnclick_obj.add(this, &GuideManager::CancelHightLight);
}

void GuideManager::dropHighlight() {
    if (m_tapListener) {
        m_tapListener->m_DelegateOnclick_obj.removeAll(this);
    }
    m_CurTarget.reset();
    m_CircleGuideCtrl->PlayOver();
    m_GuideMouse->setActive(false);
}

void GuideManager::onLateUpdate() {
    if (IsGuide) {
        setShown(node(), "Step", !waitingReward());
    }
    if (m_GuideBtn->isActive()) {
        placeTextBox(); // every frame: the screen that it speaks of opens after the step begins
    }
    if (!m_CurTarget) {
        return;
    }
    const glm::vec2 centre = engine::screenBox(*m_CurTarget).centre();
    const glm::vec2 flip{centre.x > engine::kScreenSize.x - kHandRoom ? -1 : 1, centre.y < kHandRoom ? -1 : 1};
    m_GuideMouse->setPosition({centre.x, centre.y - flip.y * kFingertipShift, 0});
    m_GuideMouse->setLocalScale({flip, 1});
}

// Runs before the element's own handlers, so the guide's end cannot close what the tap opens.
void GuideManager::CancelHightLight(engine::Node& /*tapped*/) {
    Next();
}

void GuideManager::GuideBtnLinsten() {
    Next();
}

engine::Node* GuideManager::awaitedTap() const {
    if (const UIBasePanel* popup = waitingReward()) {
        return &popup->node();
    }
    return m_GuideBtn->isActive() ? &m_GuideBtn->at("Place/Box") : m_CurTarget.get();
}

} // namespace game
