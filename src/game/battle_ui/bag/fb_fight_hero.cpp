/*
 * Fills the party's slots with hero cards, from the save at first and then as heroes are bought or
 * swapped. Cards occupy the slots from the front without gaps, so the number of cards is also the
 * index of the next free slot, and much of the code relies on that. Events from the rest of the
 * game redraw the cards or change the party. While automatic levelling is on, each update lets the
 * cards buy levels in turn.
 */
#include "game/battle_ui/bag/fb_fight_hero.h"

#include "engine/engine.h"
#include "game/battle_ui/bag/add_hero_unit.h"
#include "game/battle_ui/bag/fight_hero_unit.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/util.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

// The pointer leads into the hero's own skill list, so it holds only while that list is unchanged.
// It is null when no skill has this sort order.
const SkillCfgData* mainSkillOf(const HeroData& hero) {
    const auto& skills = hero.m_NewAllSkillList;
    const auto skill = std::ranges::find(skills, idOf(SkillSortOrder::BIG1), &SkillCfgData::m_iSortOrder);
    return skill == skills.end() ? nullptr : &*skill;
}

void offerMainSkill(const HeroData& hero) {
    if (const SkillCfgData* skill = mainSkillOf(hero)) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetSkill, *skill);
    }
}

} // namespace

REGISTER_COMPONENT(FB_FightHero);

void FB_FightHero::onCreate() {
    // The slots have to be collected before SaveInit, which puts cards into them by index.
    for (const engine::Node* slot : node().at("HeroSc").children()) {
        m_HeroUnits.emplace_back(slot->get<AddHeroUnit>());
    }
    SaveInit();
    listen();
}

void FB_FightHero::listen() {
    // Takes a card method as a parameter, so one handler serves several events. The list is read
    // when the event arrives, so cards added later are redrawn as well.
    const auto redrawCardsOn = [this](UIKey<> key, void (FightHeroUnit::*redraw)()) {
        UIEventMessage::AddListenr(key, this, [this, redraw] {
            for (const auto& card : m_fightHeroList) {
                (*card.*redraw)();
            }
        });
    };
    redrawCardsOn(UIEvent::UIHero_UpdateHeroICon, &FightHeroUnit::SetHeroIcon);
    redrawCardsOn(UIEvent::UIHero_UpdateHeroAllValue, &FightHeroUnit::UpdateValueHero);
    redrawCardsOn(UIEvent::UIHero_InitHero, &FightHeroUnit::InitHeroValue);
    redrawCardsOn(UIEvent::UIHero_SetSKillCount, &FightHeroUnit::SkillCountNor);
    redrawCardsOn(UIEvent::UIHero_SetHeroSlider, &FightHeroUnit::SetHpSlider);
    redrawCardsOn(UIEvent::UIHero_SetName, &FightHeroUnit::SetName);

    // A second listener for an event that already redraws the cards; this one brings the price on
    // the next free slot up to date.
    UIEventMessage::AddListenr(UIEvent::UIHero_UpdateHeroAllValue, this, &FB_FightHero::refreshSlotPrice);
    UIEventMessage::AddListenr(UIEvent::UIHero_AddHero, this, &FB_FightHero::AddHero);
    UIEventMessage::AddListenr(UIEvent::UIHero_GetNextHero, this, &FB_FightHero::GetNextHeroInfo);
    UIEventMessage::AddListenr(UIEvent::UIHero_ResetHero, this, &FB_FightHero::ProInitHero);
    UIEventMessage::AddListenr(UIEvent::UIHero_ReplaceHero, this, &FB_FightHero::ReplaceHero);
    // AddHeroUnit sends itself here when clicked, and AddHero later checks the chosen hero against
    // this slot.
    UIEventMessage::AddListenr(UIEvent::UIFB_GetIndex, this, [this](AddHeroUnit* slot) { m_tmpAddHeroUnit = slot; });
    UIEventMessage::AddListenr(UIEvent::UIHero_AutoLv, this, [this](bool on) {
        m_IsAtuo = on;
        m_iAutoIndex = 0;
    });
    UIEventMessage::AddListenr(UIEvent::UIHero_SetHeroData, this, [this](const HeroMoreData& live) {
        if (FightHeroUnit* card = cardOf(live.m_BaseData.m_iID)) {
            card->SetHeroData();
        }
    });
    UIEventMessage::AddListenr(UIEvent::UIHero_Die, this, [this](HeroFlag alive) {
        if (FightHeroUnit* card = cardOf(alive.heroId)) {
            card->HeroDie(!alive.on);
        }
    });
}

void FB_FightHero::SaveInit() {
    for (const int heroId : playerCache().m_FightHeroIndexList) {
        // Numbers without a record and heroes outside the party are skipped without using up a
        // slot, so the cards stay contiguous.
        const Record hero = playerCache().findHero(heroId);
        if (hero && hero->isInParty()) {
            addCard(hero);
            offerMainSkill(*hero);
        }
    }
    showSlots();
}

void FB_FightHero::addCard(const Record& hero) {
    hero->m_buffData.BuffInit();
    hero->InitHeroProp();
    // Read before the new card is appended: with two cards in the list, the third goes into slot
    // 2. at() throws if the party is already full.
    engine::Node& slot = m_HeroUnits.at(m_fightHeroList.size())->node();
    slot.setActive(true);
    auto& card = engine::instantiate(Util::LoadPrefabs(Define::PrefabsPath + "Hero"), slot).get<FightHeroUnit>();
    card.ChangeHero(hero);
    m_fightHeroList.emplace_back(card);
}

/// The filled slots show their cards, and the first empty one its offer.
void FB_FightHero::showSlots() {
    for (std::size_t i = 0; i < m_HeroUnits.size(); ++i) {
        // With two cards, slots 0 to 2 are active and only slot 2 shows its button. When the cards
        // fill all the slots, no button is left.
        m_HeroUnits[i]->node().setActive(i <= m_fightHeroList.size());
        m_HeroUnits[i]->showAddButton(i == m_fightHeroList.size());
    }
    refreshSlotPrice();
}

void FB_FightHero::refreshSlotPrice() {
    // The first slot is free, and says so.
    if (const std::size_t next = m_fightHeroList.size(); next > 0 && next < m_HeroUnits.size()) {
        m_HeroUnits[next]->UpdateValue();
    }
}

// Null when the hero has no card, which callers use as the test for not being in the party.
FightHeroUnit* FB_FightHero::cardOf(int heroId) const {
    for (const auto& card : m_fightHeroList) {
        if (card->m_HeroData->id() == heroId) {
            return card.get();
        }
    }
    return nullptr;
}

void FB_FightHero::AddHero(const Record& nhd) {
    const std::size_t slot = m_fightHeroList.size();
    // The slot that was clicked must still be the first empty one, and a hero who has a card
    // cannot be added twice. Nothing has been paid or changed at this point.
    if (slot >= m_HeroUnits.size() || m_HeroUnits[slot] != m_tmpAddHeroUnit || cardOf(nhd->id())) {
        return;
    }
    PlayerCache& player = playerCache();
    // Automatic levelling may have spent the gold while the player was choosing.
    if (m_tmpAddHeroUnit->m_AddHeroCost > player.m_fCurGold) {
        showShortageTip("TipsGold");
        return;
    }
    GameDateManager::Instance().AddGold(-m_tmpAddHeroUnit->m_AddHeroCost);

    nhd->m_HeroData.m_iHeroFight = 1;
    // Positions are stored from one, so slot 2 is saved as 3.
    nhd->m_HeroData.m_iIndexCount = static_cast<int>(slot) + 1;
    player.m_iIsFighting = 1;
    // The number may already be listed, for instance after ProInitHero, which removes the cards
    // but leaves this list alone. A duplicate would give the hero two cards in SaveInit.
    if (std::ranges::count(player.m_FightHeroIndexList, nhd->id()) == 0) {
        player.m_FightHeroIndexList.push_back(nhd->id());
        engine::logInfo("Add HeroID to List:-->{}", nhd->id());
    }
    addCard(nhd);
    showSlots();
    HeroManager::Instance().BuyHero(nhd);
    offerMainSkill(*nhd);
}

void FB_FightHero::ReplaceHero(HeroSwap ids) {
    PlayerCache& player = playerCache();
    FightHeroUnit* card = cardOf(ids.oldId);
    const Record incoming = player.findHero(ids.newId);
    // The swap needs a card for the old hero and a new one who is on record and not yet in the
    // party; otherwise nothing is touched.
    if (!card || !incoming || incoming->isInParty()) {
        return;
    }
    // Taken before the card changes hero, because the comparison of main skills below still needs
    // the one who leaves.
    const Record outgoing = card->m_HeroData;
    outgoing->m_HeroData.m_iHeroFight = 0;
    // Timed buffs end only for the party, so a benched hero would keep them for good.
    outgoing->m_buffData.BuffInit();
    incoming->m_HeroData.m_iHeroFight = 1;
    // The card's parent is its slot, so the slot's place among its siblings gives the position,
    // counted from one as in AddHero.
    incoming->m_HeroData.m_iIndexCount = card->node().parent()->siblingIndex() + 1;

    HeroManager::Instance().ChangeHero(ids.oldId, incoming);
    // Replaced in place, so the new hero keeps the old one's position in the order that SaveInit
    // follows.
    std::ranges::replace(player.m_FightHeroIndexList, ids.oldId, ids.newId);
    card->ChangeHero(incoming);
    const SkillCfgData* before = mainSkillOf(*outgoing);
    const SkillCfgData* after = mainSkillOf(*incoming);
    // Without a main skill on both sides there is no pair to exchange, and the event is not sent.
    if (before && after) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_ChangeSkill, {*before, *after});
    }
    refreshSlotPrice();
}

FB_FightHero::Record FB_FightHero::GetNextHeroInfo(const Record& hero) const {
    for (std::size_t i = 0; i < m_fightHeroList.size(); ++i) {
        if (m_fightHeroList[i]->m_HeroData == hero) {
            // The last hero is followed by the first, and a lone hero by itself. A hero outside
            // the party gets null.
            return m_fightHeroList[(i + 1) % m_fightHeroList.size()]->m_HeroData;
        }
    }
    return nullptr;
}

void FB_FightHero::onUpdate() {
    // An empty party must not get through: AutoHeroLevel reads the card at the current turn and
    // divides by the number of cards.
    if (m_IsAtuo && !m_fightHeroList.empty()) {
        AutoHeroLevel();
    }
}

/// The cards take turns; when the one whose turn it is cannot buy, all the others may.
void FB_FightHero::AutoHeroLevel() {
    const auto tryCard = [this](FightHeroUnit& card) {
        const bool bought = card.AutoLv();
        // The turn moves on only after a purchase: with three cards, a purchase by card 2 gives (2
        // + 1) % 3 = 0, and a refusal leaves it at 2. The remainder keeps the index within the
        // list.
        m_iAutoIndex = (m_iAutoIndex + (bought ? 1 : 0)) % m_fightHeroList.size();
        return bought;
    };
    // Purchases in the loop advance the turn too, so after two of them it stands two cards further
    // on.
    if (!tryCard(*m_fightHeroList.at(m_iAutoIndex))) {
        for (const auto& card : m_fightHeroList) {
            tryCard(*card);
        }
    }
}

void FB_FightHero::ProInitHero() {
    m_IsAtuo = false;
    // Goes back to the first card, as the old turn could lie beyond the end of a smaller party
    // built afterwards.
    m_iAutoIndex = 0;
    for (const auto& card : m_fightHeroList) {
        // The nodes are destroyed while the list can still reach them. Clearing it before
        // showSlots makes slot 0 the one on offer again.
        card->node().destroy();
    }
    m_fightHeroList.clear();
    showSlots();
}

} // namespace game
