/*
 * Binds artifacts to the page's slots and keeps the list of equipped skills in step with the
 * artifact table. Clicks on a card upgrade or equip its artifact, and both paths end in AlchemyUI,
 * which redraws the cards. The heroes are told of a change through AddArtSkill after the shared
 * list has been altered. A row in that list is matched by artifact and level, so a level change
 * has to take out the old row before it puts in the new one.
 */
#include "game/battle_ui/bag/fb_artifact_tab.h"

#include "game/config/gear_tables.h"
#include "game/config/language/language_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/rich_text.h"
#include "game/progression/progression_ui.h"
#include "game/shell/guide_manager.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

/// All zero when the table lacks the level.
SkillCfgData artifactRow(const ArtifactEntry& artifact) {
    return progression::skillRow(SkillCarrier::Artifact, artifact.m_iID, artifact.m_iLv);
}

// The returned test keeps a reference to `row`, so it must be used while that row is alive. The
// level counts too: the row of level 3 does not match the same artifact at level 4.
auto isArtifactRow(const SkillCfgData& row) {
    return [&row](const SkillCfgData& other) { return other.m_iCfgID == row.m_iCfgID && other.m_iLv == row.m_iLv; };
}

bool IsListContainsSkill(const std::vector<SkillCfgData>& list, const SkillCfgData& row) {
    return std::any_of(list.begin(), list.end(), isArtifactRow(row));
}

std::string artifactPriceText(const SkillCfgData& row) {
    // A zeroed row has a maximum level of 0, so an artifact whose level is not in the table reads
    // as MAX too.
    if (row.m_iLv >= row.m_iMaxLv) {
        return RichText::Create("MAX", {RichText::Red});
    }
    const bool tooDear = row.m_fNextLvCost > playerCache().m_fCurPurDiamon;
    return RichText::Create(Util::StringSimple(row.m_fNextLvCost), {tooDear ? RichText::Red : RichText::Black});
}

} // namespace

REGISTER_COMPONENT(FB_ArtifactTab);

void FB_ArtifactTab::onCreate() {
    // The slots are bound before the listeners are added, since AlchemyUI and UnlockArtifact work
    // through them.
    bindSlots();
    UIEventMessage::AddListenr(UIEvent::UIFB_AddArt, this, &FB_ArtifactTab::AddArtSkill);
    UIEventMessage::AddListenr(UIEvent::UIFB_ArtDesc, this, &FB_ArtifactTab::AlchemyUI);
    UIEventMessage::AddListenr(UIEvent::UI_UnlockArtifact, this, &FB_ArtifactTab::UnlockArtifact);
}

void FB_ArtifactTab::onStart() {
    // Restores the equipped count from the table's flags; from here on toggleEquipped keeps it by
    // adding and subtracting one.
    GetArtCount();
    AlchemyUI();
}

// The slots follow the order of the tasks that unlock them; a slot without a task is hidden.
void FB_ArtifactTab::bindSlots() {
    const auto slots = node().at("AlchemySc").childHandles();
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        // The number of slots filled so far doubles as the index of the next one, so tasks beyond
        // the last slot are passed over.
        if (task->type != TaskType::artifact || m_tfAlcUnit.size() == slots.size()) {
            continue;
        }
        const auto& artifacts = CfgArtifact::Instance().m_ArtifactEntryList;
        // The task stores its item as text, so the artifact's number is turned into text for the
        // comparison. A task without a matching artifact uses up no slot.
        const auto artifact = std::find_if(artifacts.begin(), artifacts.end(),
                                           [&](const auto& row) { return std::to_string(row->m_iID) == task->itemID; });
        if (artifact == artifacts.end()) {
            continue;
        }
        const Slot slot{slots[m_tfAlcUnit.size()], *artifact, task->site};
        // The handlers hold their own copy of the slot, because a reference into m_tfAlcUnit could
        // dangle when the vector grows. The copy shares the artifact's row, so it still sees later
        // changes of level.
        slot.node->get<engine::Button>("BuyBtn").onClick.add(this, [this, slot] { upgrade(slot); });
        slot.node->get<engine::Button>("DressBtn").onClick.add(this, [this, slot] { toggleEquipped(*slot.artifact); });
        m_tfAlcUnit.push_back(slot);
    }
    for (std::size_t i = m_tfAlcUnit.size(); i < slots.size(); ++i) {
        slots[i]->setActive(false);
    }
}

void FB_ArtifactTab::GetArtCount() {
    const auto& artifacts = CfgArtifact::Instance().m_ArtifactEntryList;
    m_iEquipmentArtifactCount = static_cast<int>(
        std::count_if(artifacts.begin(), artifacts.end(), [](const auto& artifact) { return artifact->m_bIsActive; }));
}

void FB_ArtifactTab::AlchemyUI() {
    for (const Slot& slot : m_tfAlcUnit) {
        drawSlot(slot);
        // This is also what starts the skills of the artifacts that a save left equipped.
        if (slot.artifact->m_deblocking && slot.artifact->m_bIsActive) {
            // Repeating this on each redraw does no harm, as startSkill ignores a row that is
            // already in the list.
            startSkill(artifactRow(*slot.artifact));
        }
    }
}

void FB_ArtifactTab::drawSlot(const Slot& slot) {
    const ArtifactEntry& artifact = *slot.artifact;
    const engine::Node& card = *slot.node;
    setImage(card, "Icon", Util::LoadAllTexture(Define::ArtifactPath, artifact.m_iID));
    setText(card, "AlcName", progression::textsOf(artifact.m_iID).m_Name);
    setText(card, "AlcLevel", "LV." + std::to_string(artifact.m_iLv));
    setText(card, "AlcDesc", progression::describe(SkillCarrier::Artifact, artifact.m_iID, artifact.m_iLv));
    setText(card, "BuyBtn/Price", artifactPriceText(artifactRow(artifact)));
    // A locked artifact looks unequipped even when its row is flagged active, which agrees with
    // AlchemyUI not starting its skill.
    progression::showTabLook(card.at("DressBtn"), artifact.m_deblocking && artifact.m_bIsActive);

    const std::string lockText = LanguageManager::Instance().GetText("ArtifactLocked");
    setText(card, "Lock/Text", filledIn(lockText, "{0}", std::to_string(slot.unlockStage)));
    setShown(card, "Lock", !artifact.m_deblocking);
    card.get<engine::Button>("BuyBtn").setInteractable(artifact.m_deblocking);
    card.get<engine::Button>("DressBtn").setInteractable(artifact.m_deblocking);
}

void FB_ArtifactTab::AddArtSkill(int sta) {
    GameDateManager::Instance().AddArt(m_listSkillCfgData, sta);
}

void FB_ArtifactTab::startSkill(const SkillCfgData& row) {
    // A skill number of 0 covers the zeroed row of a level the table lacks, so no empty skill
    // reaches the heroes.
    if (row.m_iSkillID == 0 || IsListContainsSkill(*m_listSkillCfgData, row)) {
        return;
    }
    m_listSkillCfgData->push_back(row);
    AddArtSkill(0);
}

bool FB_ArtifactTab::stopSkill(const SkillCfgData& row) {
    // The number of erased rows tells whether the artifact was equipped. The heroes hear of it
    // only when something was removed, and after the removal, since they are handed the list as it
    // now stands.
    if (std::erase_if(*m_listSkillCfgData, isArtifactRow(row)) == 0) {
        return false;
    }
    AddArtSkill(1);
    return true;
}

void FB_ArtifactTab::upgrade(const Slot& slot) {
    ArtifactEntry& artifact = *slot.artifact;
    // A copy of the row from before the level rises. It gives the price, and it is the row that
    // stopSkill must look for afterwards.
    const SkillCfgData row = artifactRow(artifact);
    // Also stops an artifact whose level has no row, because the zeroed maximum is not above its
    // level.
    if (artifact.m_iLv >= row.m_iMaxLv) {
        return;
    }
    if (!progression::affordOrTell(progression::Gemstone::Purple, row.m_fNextLvCost)) {
        engine::logDebug("神石不足以升级！");
        return;
    }

    playUiSound("UI/Highlevel_up");
    GameDateManager::Instance().AddPurDiamon(-row.m_fNextLvCost);
    ++artifact.m_iLv;
    slot.node->get<engine::Animator>("LvEffect").play("HeroLv");
    ++playerCache().m_achievementRecord.iArtifact;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);

    // For an equipped artifact this swaps rows: going from level 3 to 4 removes the row of 3,
    // tells the heroes, then adds the row of 4 and tells them again. An unequipped artifact has no
    // row in the list, so its new level takes effect once it is equipped.
    if (stopSkill(row)) {
        startSkill(artifactRow(artifact));
    } else {
        engine::logDebug("升级了没有装备上的神器");
    }
    AlchemyUI();
}

void FB_ArtifactTab::toggleEquipped(ArtifactEntry& artifact) {
    const SkillCfgData row = artifactRow(artifact);
    // Without a skill the artifact cannot be equipped, so it does not take up one of the three
    // places.
    if (row.m_iSkillID == 0) {
        return;
    }
    playUiSound("UI/item_equip");
    if (artifact.m_bIsActive) {
        artifact.m_bIsActive = false;
        --m_iEquipmentArtifactCount;
        engine::logDebug("卸下了神器：{}", artifact.m_strName);
        stopSkill(row);
    } else if (m_iEquipmentArtifactCount >= kMaxEquipped) {
        // With three equipped, a fourth only brings up this panel; neither its flag nor the count
        // changes. Unequipping is tested first, so the limit does not block it.
        showPanel(UIPanelID::ID_EquipTipsPanel);
    } else {
        artifact.m_bIsActive = true;
        ++m_iEquipmentArtifactCount;
        engine::logDebug("装备了神器：{}", artifact.m_strName);
        startSkill(row);
    }
    AlchemyUI();
}

void FB_ArtifactTab::UnlockArtifact(int id) {
    const auto artifact = CfgArtifact::Instance().find(id);
    // An unknown number or an artifact that is already unlocked ends here, so a repeated event
    // does not start the guide again.
    if (!artifact || artifact->m_deblocking) {
        return;
    }
    artifact->m_deblocking = true;
    setShown(node(), "../Ctr/AlcTog", true);
    AlchemyUI();
    GuideManager::Instance().StartGuider("ArtGuide");
}

} // namespace game
