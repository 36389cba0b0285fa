/*
 * Lets the player pick a hero from a list of toggles and sends the choice to the party. A toggle
 * change reaches UISelectHeroPanel::select, which hands the entry to the SelectHeroInfo card; the
 * card remembers it in tmp for its choice button. The button broadcasts UIHero_AddHero and records
 * the purchase only if the hero really joined. Entries and card share the player's own hero
 * records, so onEnable redraws both.
 */
#include "game/battle_ui/party/ui_select_hero_panel.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/hero_portrait.h"
#include "game/config/language/language_manager.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/util.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(SelectheroUnit);
REGISTER_COMPONENT(SelectHeroInfo);
REGISTER_COMPONENT(UISelectHeroPanel);

void SelectheroUnit::UnLockIcon() {
    const bool unlocked = m_HeroData->isUnlocked();
    node().at("FightIcon").setActive(m_HeroData->isInParty());
    node().at("Lock").setActive(!unlocked);
    node().at("LevelIcon").setActive(unlocked);
    node().at("HeroIcon").setActive(unlocked);
    // A locked hero gets neither portrait nor star frame. Frames count from child 0, so a hero
    // with 3 stars shows child 2.
    if (unlocked) {
        node().get<engine::Image>("HeroIcon").setSprite(heroPortrait(m_HeroData->id()));
        showOnlyChild(node().at("LevelIcon"), m_HeroData->m_HeroData.m_iStarLv - 1);
    }
}

void SelectheroUnit::SelectHero(bool selected) {
    node().at("Select").setActive(selected);
}

void SelectHeroInfo::onCreate() {
    node().get<engine::Button>("Hero/ChoiceBtn").onClick.add(this, &SelectHeroInfo::ChoiseBtnLinsten);
}

// Serves both a new selection and a redraw of the current one. The entry is remembered even when
// its hero is locked.
void SelectHeroInfo::SetHeroInfo(SelectheroUnit& entry) {
    tmp = entry;
    entry.SelectHero(true);
    const HeroData& hero = *entry.m_HeroData;
    showOnlyChild(node(), hero.isUnlocked() ? 0 : 1);
    if (!hero.isUnlocked()) {
        const std::string text = filledIn(LanguageManager::Instance().GetDesc("L1").m_Desc, "[0]",
                                          std::to_string(hero.m_HeroData.m_UnLockLv));
        node().get<engine::Text>("HeroUnLockInfo/Text").setText(text);
        // The Hero branch is hidden now, so its stars, type and button can keep their old state.
        return;
    }
    UpdateDescInfo(entry);
    const engine::Node& stars = node().at("Hero/Stars");
    for (int i = 0; i < stars.childCount(); ++i) {
        // With 3 stars, indexes 0 to 2 are switched on and the rest off, which also clears what a
        // hero with more stars left behind.
        stars.child(i).child(0).setActive(i < hero.m_HeroData.m_iStarLv);
    }
    // Types count from 1 and children from 0: type 1 shows child 0.
    showOnlyChild(node().at("Hero/Type"), static_cast<int>(hero.m_HeroData.m_iType) - 1);
    node().at("Hero/ChoiceBtn").setActive(!hero.isInParty());
}

void SelectHeroInfo::UpdateCurHeroUnitInfo() {
    if (tmp) {
        SetHeroInfo(*tmp);
    }
}

// Sets the figure along with the words, but leaves tmp, stars, type and button alone, so it can
// preview an entry without selecting it.
void SelectHeroInfo::UpdateDescInfo(const SelectheroUnit& entry) {
    const LanguageExplain& words = LanguageManager::Instance().GetDesc(entry.m_HeroData->id());
    node().get<engine::Text>("Hero/Frame/Name").setText(words.m_Name);
    node().get<engine::Text>("Hero/NameIntroduce").setText(words.m_Desc);
    node().get<engine::Image>("Hero/Figure").setSprite(heroFigure(entry.m_HeroData->id()));
}

void SelectHeroInfo::ChoiseBtnLinsten() {
    if (!tmp || tmp->m_HeroData->isInParty()) {
        playUiSound("UI/warn1");
        return;
    }
    // Holding the hero itself keeps the later steps on the same one, even if tmp changes during
    // the broadcast or the closing.
    const std::shared_ptr<HeroData> hero = tmp->m_HeroData;
    playUiSound("UI/btn1");
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_AddHero, hero);
    hidePanel(UIPanelID::ID_SelectHeroPanel);
    // The hero was outside the party at the check above, so being in it now means the broadcast
    // fielded it. Otherwise BuyHero is not called.
    if (hero->isInParty()) {
        GameDateManager::Instance().BuyHero(hero->id(), hero->m_HeroData.m_iIndexCount);
    }
}

void UISelectHeroPanel::OnInit() {
    id = UIPanelID::ID_SelectHeroPanel;
    showMode = UIShowMode::M_Hint;
    ShInfo = node().get<SelectHeroInfo>("Heroinfo");
    node().get<engine::Button>("Head/CloseBtn").onClick.add(this, &UISelectHeroPanel::closeWithSound);

    engine::Node& list = node().at("Heron/HeroScroll/HeroIcon");
    const engine::TemplateRef source = Util::LoadPrefabs(Define::PrefabsPath + "SelectHeroUnit");
    for (const auto& hero : playerCache().m_AllHeroList) {
        auto& entry = engine::instantiate(source, list).get<SelectheroUnit>();
        entry.m_HeroData = hero;
        auto& toggle = entry.node().get<engine::Toggle>();
        toggle.setGroup(&list.get<engine::ToggleGroup>());
        // The handler runs long after this loop, so it keeps its own handle to the entry.
        toggle.onValueChanged.add(this, [this, unit = engine::Handle(entry)](bool on) { select(*unit, on); });
        ShUnit.emplace_back(entry);
    }
}

void UISelectHeroPanel::onEnable() {
    for (const auto& entry : ShUnit) {
        entry->UnLockIcon();
    }
    // Needs at least one hero, since at(0) throws on an empty list. The first hero's words are the
    // default before any selection; the next call overwrites them once an entry has been selected,
    // so the order matters.
    ShInfo->UpdateDescInfo(*ShUnit.at(0));
    ShInfo->UpdateCurHeroUnitInfo();
}

void UISelectHeroPanel::select(SelectheroUnit& entry, bool selected) {
    if (selected) {
        playUiSound("UI/hero_select");
        ShInfo->SetHeroInfo(entry);
    } else {
        // Only the mark goes; the card keeps describing the last selected hero.
        entry.SelectHero(false);
    }
    const float scale = selected ? 1.14f : 1;
    // Stops a scaling still under way, so that two do not work on the same node when the choice
    // changes within 0.15 seconds.
    engine::killTweens(entry.node());
    engine::scaleTo(entry.node(), {scale, scale, 1}, 0.15f);
}

} // namespace game
