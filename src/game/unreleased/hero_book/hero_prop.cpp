/*
 * Draws a hero's stats and the equipment slots beside them. `HeroProp` gathers its slots in
 * `onCreate`, and `SetEquInfo` then gives each item to the slots of its kind. A click on a filled
 * slot opens the star panel and broadcasts the item to it. That panel talks back through two
 * events, to redraw the slots and to get the next item, so neither class needs to know the other.
 */
#include "game/unreleased/hero_book/hero_prop.h"

#include "game/config/language/language_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/records/equ_data.h"
#include "game/state/hero_data.h"

#include <algorithm>

namespace game {
namespace {

// With the empty look at 0 and the icon at 7, children 1 to 6 are left for the star frames.
constexpr int kSlotIconChild = 7;

} // namespace

REGISTER_COMPONENT(HeroEquimentUnit);
REGISTER_COMPONENT(HeroProp);

void HeroEquimentUnit::configure(engine::Attributes& attributes) {
    m_Type = attributes.integer("kind");
}

void HeroEquimentUnit::EquInit() {
    // Only the flag is cleared and `m_EquDate` stays, so `isDress` has to be checked before the
    // item is used.
    isDress = false;
    showOnlyChild(node(), 0);
}

void HeroEquimentUnit::DressEquipment(std::shared_ptr<EquData> item) {
    // Has to come before the move, which leaves `item` null.
    isDress = item != nullptr;
    m_EquDate = std::move(item);
    SetEquIcon();
}

void HeroEquimentUnit::SetEquIcon() {
    if (isDress) {
        setImage(node().child(kSlotIconChild), ".", Util::LoadAllTexture(Define::EquipIconPath, m_EquDate->m_iEquID));
    }
    UpdateIcon();
}

void HeroEquimentUnit::UpdateIcon() {
    if (!isDress) {
        return;
    }
    // Star 3 of at most 5 shows child 3. A star above the item's maximum asks for -1, an index
    // that no child has, so no frame is chosen.
    showOnlyChild(node(), m_EquDate->m_iEquStarLV <= m_EquDate->m_iMaxStarLv ? m_EquDate->m_iEquStarLV : -1);
    // The call above hides the icon along with the other children, so it is switched on again
    // afterwards.
    node().child(kSlotIconChild).setActive(true);
}

void HeroEquimentUnit::EquBtnLinsten() {
    if (!isDress) {
        return;
    }
    // The panel starts to listen in its `OnInit`, so it has to be up before the item is broadcast.
    showPanel(UIPanelID::ID_HeroEquPanel);
    UIEventMessage::BroadcastEvent(UIEvent::UIHeroEqu_SetEquData, m_EquDate);
}

void HeroProp::onCreate() {
    for (HeroEquimentUnit* slot : node().at("HeroEqu").allInChildren<HeroEquimentUnit>()) {
        HeroEquiments.emplace_back(slot);
    }
    UIEventMessage::AddListenr(UIEvent::UIEquSkill_UpdateEquIcon, this, &HeroProp::UpdateEquFrame);
    UIEventMessage::AddListenr(UIEvent::UIEquSkill_GetNextData, this, &HeroProp::GetNextEqudata);
}

void HeroProp::onStart() {
    for (const auto& slot : HeroEquiments) {
        bindClick(slot.get(), ".", &HeroEquimentUnit::EquBtnLinsten);
    }
}

void HeroProp::SetEquInfo(const HeroData& hero) {
    // Every slot is emptied first, or a kind that this hero lacks would still show the last hero's
    // item.
    for (const auto& slot : HeroEquiments) {
        slot->EquInit();
    }
    for (const auto& item : hero.m_EquList) {
        for (const auto& slot : HeroEquiments) {
            if (slot->m_Type != item->m_iEquType) {
                continue;
            }
            slot->DressEquipment(item);
            // A slot enters the list once, however many heroes are shown, and keeps its place from
            // then on.
            if (std::count(m_TmpHe.begin(), m_TmpHe.end(), slot) == 0) {
                m_TmpHe.push_back(slot);
            }
        }
    }
}

// The hero is shared, not copied, so `UpdateHeroProp` can write its current numbers without being
// handed it again.
void HeroProp::SetValue(std::shared_ptr<HeroData> hero) {
    m_CurHeroData = std::move(hero);
    writeStats(Util::plainNumber);
}

void HeroProp::UpdateHeroProp() {
    writeStats(Util::StringSimple);
}

// `bigNumber` formats only hit points and damage; the other numbers are always written plain.
// Nothing is written before `SetValue` has given a hero.
void HeroProp::writeStats(std::string (*bigNumber)(float)) {
    if (!m_CurHeroData) {
        return;
    }
    const HeroMoreData& stats = m_CurHeroData->m_HeroData;
    const engine::Node& left = node().at("HeroInfo/HeroProp1");
    setText(left, "Name", stats.m_strName);
    setText(left, "Hp/Value", bigNumber(stats.m_fCurHeroHP));
    setText(left, "Dmg/Value", bigNumber(stats.m_fCurHeroDMG));
    setText(left, "Hit/Value", Util::plainNumber(stats.m_fAttackRate));
    const engine::Node& right = node().at("HeroInfo/HeroProp2");
    setText(right, "Type", LanguageManager::Instance().GetText("OldBookMage"));
    setText(right, "Denf/Value", Util::plainNumber(stats.m_BaseData.m_fPhysicalDefense));
    setText(right, "Cri/Value", Util::plainNumber(stats.m_fCritRate));
    setText(right, "Dodge/Value", Util::plainNumber(stats.m_fDodgeRate));
}

void HeroProp::UpdateEquFrame() {
    // The event does not say which item changed, so all the slots are drawn again; empty ones are
    // left alone.
    for (const auto& slot : HeroEquiments) {
        slot->SetEquIcon();
    }
}

std::shared_ptr<EquData> HeroProp::GetNextEqudata(const std::shared_ptr<EquData>& item) const {
    // An emptied slot still remembers the item of the hero before.
    auto shown = m_TmpHe;
    std::erase_if(shown, [](const auto& slot) { return !slot->isDress; });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->m_EquDate == item) {
            // The remainder closes the ring: with three filled slots, the item at index 2 leads to
            // (2 + 1) % 3 = 0. A single item leads to itself.
            return shown[(i + 1) % shown.size()]->m_EquDate;
        }
    }
    return item;
}

} // namespace game
