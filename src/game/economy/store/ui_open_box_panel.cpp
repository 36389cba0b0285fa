/*
 * Plays the opening of the box chosen in `UIStorePanel::m_storePopupType`. A gem box is settled at
 * once, while a chest runs as a routine that throws out one cell after another and pays its bonus
 * last. `m_bonusOwed` ties the ways out together: the routine, the hiding of the panel and the
 * quitting of the game each pay through `payBonus`, which clears it. The equipment list and
 * `m_iCount` must be set before the panel is enabled.
 */
#include "game/economy/store/ui_open_box_panel.h"

#include "engine/animation/animator.h"
#include "game/config/language/language_manager.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/economy/store/ui_store_panel.h"
#include "game/economy/store/ui_store_popup_panel.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_manager.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

/// Yellow diamonds of the free, silver and gold chest.
constexpr std::array kChestBonuses{Range<int>{6, 29}, Range<int>{100, 199}, Range<int>{400, 999}};
constexpr float kRevealStepSeconds = 0.5f;

// The values of `m_PromotionGem`.
constexpr int kGuidedGemDue = 1;
constexpr int kGuidedGemGiven = 10;
/// The value of `m_Gem` from the stage that introduces gems.
constexpr int kGemGuideDue = 1;

} // namespace

REGISTER_COMPONENT(UIOpenBoxPanel);

void UIOpenBoxPanel::OnInit() {
    id = UIPanelID::ID_OpenBoxPanel;
    showMode = UIShowMode::M_Hint;
    UGUIEventListener::Get(node().at("BG")).onClick.add(this, [this](engine::Node&) { closeIfAllowed(); });
    // Quitting in the middle of the reveal would otherwise lose the bonus, so it is paid and saved
    // at once.
    engine::world().quitting.add(this, [this] {
        if (m_bonusOwed) {
            payBonus();
            GameDateManager::Instance().Save();
        }
    });
}

void UIOpenBoxPanel::onEnable() {
    m_index = *UIStorePanel::m_storePopupType;
    // `kChestBonuses` has no entry for the gem box, so `payBonus` must not run for it.
    m_bonusOwed = m_index != StorePopupType::gem;
    const auto& rows = StoreDataManager::Instance().m_listStorePopupData;
    if (const auto row = std::ranges::find(rows, m_index, &StorePopupData::type); row != rows.end()) {
        setText(node(), "BG/name/Text", rowName((*row)->id));
    }
    // The children of the icon node stand in the order of `StorePopupType`.
    m_rect = node().at("BG/icon").child(static_cast<int>(m_index));
    m_rect->setActive(true);
    // Kept because both kinds of opening replace the picture; `onDisable` puts it back for the
    // next use.
    m_sprite = m_rect->get<engine::Image>().sprite();

    if (m_index == StorePopupType::gem) {
        openGemBox();
    } else {
        startRoutine(openChest());
    }
}

void UIOpenBoxPanel::onDisable() {
    if (node().isDoomed()) {
        return;
    }
    // Still true only when the panel is hidden before the routine reached its own payment.
    if (m_bonusOwed) {
        payBonus();
    }
    m_cells.clear();
    allowClosing(false);
    if (m_rect) {
        // A tween left running would move the picture away again after the reset below.
        engine::killTweens(*m_rect);
        m_rect->get<engine::Image>().setSprite(m_sprite);
        m_rect->setLocalPosition(glm::vec3(0));
        m_rect->child(0).setActive(false);
        m_rect->setActive(false);
    }
}

void UIOpenBoxPanel::openGemBox() {
    m_rect->child(0).setActive(true);
    // 10 is final: any other value becomes 1, but a guided gem that was already given is not made
    // due again.
    if (int& guidedGem = playerCache().m_PromotionGem; guidedGem != kGuidedGemGiven) {
        guidedGem = kGuidedGemDue;
    }
    const int gemId = GameDateManager::Instance().RandGem();
    m_rect->get<engine::Image>().setSprite(Util::LoadAllTexture(Define::GemIconPath, gemId));
    const LanguageExplain& gem = LanguageManager::Instance().GetDesc(gemId);
    setText(*m_rect, "Name", gem.m_Name);
    setText(*m_rect, "About", gem.m_Desc);
    allowClosing(true);
    playUiSound("UI/openTreasure");
}

engine::Routine UIOpenBoxPanel::openChest() {
    constexpr float kLandingHeight = -660;
    co_await engine::realSeconds(kRevealStepSeconds);
    engine::moveLocalYTo(*m_rect, kLandingHeight, kRevealStepSeconds).ease(engine::Ease::OutBack).realTime();
    co_await engine::realSeconds(kRevealStepSeconds);
    m_rect->get<engine::Animator>().play("Open");
    co_await engine::realSeconds(0.2f);
    // The open chest takes the closed one's place.
    m_rect->get<engine::Image>().setSprite({});
    m_rect->child(0).setActive(true);

    // The equipment list must hold at least this many entries, and the items node one child more,
    // since the bonus takes the place after the last item.
    const int count = *StoreDataManager::m_iCount;
    for (int place = 0; place < count; ++place) {
        const EquipData item = UIStorePopupPanel::m_listID->at(place);
        engine::Node& cell = throwCell(place);
        RewardCells::showEquipment(cell, item.id, item.level);
        if (item.m_Recyclevalue > 0) {
            // Runs beside the loop, so the next item does not wait for the change.
            startRoutine(turnDuplicate(cell, item.m_Recyclevalue));
        }
        playUiSound("UI/popupTreasure");
        co_await engine::realSeconds(kRevealStepSeconds);
    }
    const float bonus = payBonus();
    RewardCells::showAmount(throwCell(count), StoreDataManager::Instance().m_spar, bonus);
    playUiSound("UI/openTreasure");
    co_await engine::realSeconds(kRevealStepSeconds);
    allowClosing(true);
}

engine::Node& UIOpenBoxPanel::throwCell(int place) {
    engine::Node& cell = m_cells.add(node().at("BG/items").child(place));
    // The cell is already a child of its place but starts at the chest; moving its local position
    // to zero makes it fly home.
    cell.setPosition(m_rect->position());
    engine::moveLocalTo(cell, glm::vec3(0), kRevealStepSeconds).realTime();
    return cell;
}

// The first wait equals the flight time in `throwCell`, so the cell changes as it lands. This only
// redraws the cell; it adds no diamonds.
engine::Routine UIOpenBoxPanel::turnDuplicate(engine::Handle<engine::Node> cell, float value) {
    co_await engine::realSeconds(kRevealStepSeconds);
    cell->get<engine::Animator>("effect").play("Gemeffect");
    playUiSound("UI/coin");
    RewardCells::showAmount(*cell, StoreDataManager::Instance().m_spar, value);
}

float UIOpenBoxPanel::payBonus() {
    // Cleared before paying, so that neither hiding the panel nor quitting pays a second time.
    m_bonusOwed = false;
    const Range<int> range = kChestBonuses.at(static_cast<std::size_t>(m_index));
    // Both ends of the range can come up: the free chest draws from 6 up to, but not including,
    // 30.
    const auto bonus = static_cast<float>(engine::random().integer(range.low, range.high + 1));
    GameDateManager::Instance().AddYeDiamon(bonus);
    return bonus;
}

void UIOpenBoxPanel::allowClosing(bool allowed) {
    m_bIsClose = allowed;
    setShown(node(), "BG/Continue", allowed);
}

void UIOpenBoxPanel::closeIfAllowed() {
    if (!m_bIsClose) {
        return;
    }
    closeWithSound();
    // `m_index` is still valid after closing, because `onDisable` does not reset it.
    if (m_index == StorePopupType::gem && playerCache().m_Gem == kGemGuideDue) {
        GuideManager::Instance().StartGuider("GemGuide");
    } else if (m_index == StorePopupType::free) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGuide_Main);
    }
}

} // namespace game
