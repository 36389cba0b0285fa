/*
 * Turns the counters in the player's record into progress along chains of achievements and keeps
 * the mission panel's rows in step with it. The links of a chain must be neighbours in
 * m_listAchievementData and share a type, and isUnderway says which of them is drawn.
 * FoundAllAchievementEntry builds the rows, and ChangeAchievementUI later pairs them with the
 * shown links by order alone. That pairing holds because markClaimed, when it reveals a link,
 * hides the one before it.
 */
#include "game/economy/missions/achievement_manager.h"

#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/economy/economy_helpers.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The values of `AchievementData::isUnderway`.
constexpr int kLinkHidden = 0;
constexpr int kLinkCurrent = 1;
// The last link stays drawn after its claim, with a full bar and no prize.
constexpr int kChainFinished = 2;

} // namespace

double counterOf(const AchievementRecord& record, AchievementType type) {
    const auto all = [](auto... counters) { return std::array{static_cast<double>(counters)...}; };
    // The order must follow the values of AchievementType, since the value is the index here. A
    // type beyond the list counts as 0.
    const auto counters =
        all(record.ikill, record.iSkill, record.iBoss, record.iEquip, record.iDie, record.iArtifact, record.iCrit,
            record.iSite, record.iRelife, record.iDiamond, record.iHero, record.iHarm, record.iHP, record.iWin);
    const auto index = static_cast<std::size_t>(type);
    return index < counters.size() ? counters[index] : 0;
}

// isUnderway is not asked, so a hidden link can be ready too: at a counter of 600, unclaimed links
// that need 100 and 500 both are.
bool isReady(const AchievementData& achievement, const AchievementRecord& record) {
    return !achievement.isGetAward && counterOf(record, achievement.type) >= achievement.conditonValue;
}

std::string conditionText(const AchievementData& achievement) {
    return filledWith(rowTips(achievement.id), Util::StringSimple(static_cast<float>(achievement.conditonValue)));
}

REGISTER_COMPONENT(AchievementManager);

void AchievementManager::configure(engine::Attributes& attributes) {
    m_pfbAchievement = engine::loadTemplate(attributes.requiredText("row"));
    m_sprite = readSprites(attributes);
}

void AchievementManager::LanguageData() const {
    for (const auto& link : m_listAchievementData) {
        LinqToXMLAndEncrypt::Instance().addRowTexts(link->id, link->china, link->english);
    }
}

void AchievementManager::FoundAllAchievementEntry(engine::Node& parent) {
    m_listAchievementUI.clear();
    for (std::size_t i = 0; i < m_listAchievementData.size(); ++i) {
        if (m_listAchievementData[i]->isUnderway != kLinkHidden) {
            SetAchievementUI(engine::instantiate(m_pfbAchievement, parent), i);
        }
    }
}

// Looks the widgets up a single time and keeps them for later redraws. The index i is the link's
// place in the data, not the row's place in the panel.
void AchievementManager::SetAchievementUI(engine::Node& row, std::size_t i) {
    m_listAchievementUI.push_back({.row = row,
                                   .name = row.get<engine::Text>("AchBar/AchName"),
                                   .progressBar = row.get<engine::Image>("AchBar/Ach"),
                                   .conditionTips = row.get<engine::Text>("AchBar/AchCondition"),
                                   .star = row.get<engine::Text>("AchStar/Amount"),
                                   .prizeText = row.get<engine::Text>("AchAward/icon/Text")});
    UpdateAchievementUI(m_listAchievementUI.back(), i);
}

void AchievementManager::UpdateAchievementUI(const AchievementUI& ui, std::size_t i) const {
    const AchievementData& link = *m_listAchievementData.at(i);
    const bool finished = link.isUnderway == kChainFinished;
    const auto goal = static_cast<float>(link.conditonValue);
    const auto count = static_cast<float>(counterOf(playerCache().m_achievementRecord, link.type));
    // A count of 620 against a goal of 500 is drawn as 500 of 500. A finished chain shows its goal
    // whatever the counter says.
    const float reached = finished ? goal : std::min(count, goal);
    ui.name->setText(rowName(link.id));
    ui.conditionTips->setText(conditionText(link));
    ui.progressBar->setFill(reached / goal);
    setText(*ui.row, "AchBar/Count", fmt::format("{} / {}", Util::StringSimple(reached), Util::StringSimple(goal)));
    ui.star->setText(fmt::format("X{}", link.starlevel + (finished ? 1 : 0)));
    ui.prizeText->setText(fmt::format("X{}", link.award));
    setShown(*ui.row, "AchAward", !finished);
    setShown(*ui.row, "OkIcon", finished);
}

void AchievementManager::ChangeAchievementUI() const {
    std::size_t row = 0;
    // The row number moves on only at shown links, so the third row gets the third shown link.
    // Before the panel has built its rows the list is empty and nothing is drawn.
    for (std::size_t i = 0; i < m_listAchievementData.size() && row < m_listAchievementUI.size(); ++i) {
        if (m_listAchievementData[i]->isUnderway != kLinkHidden) {
            UpdateAchievementUI(m_listAchievementUI[row++], i);
        }
    }
}

void AchievementManager::markClaimed(AchievementData& achievement) {
    achievement.isGetAward = true;
    achievement.isUnderway = kChainFinished;
    const auto link = std::ranges::find(m_listAchievementData, achievement.id, &AchievementData::id);
    // The distance is tested first, since the last link has no neighbour to read. A neighbour of
    // another type begins another chain, and then this link keeps kChainFinished.
    if (m_listAchievementData.end() - link > 1 && link[1]->type == achievement.type) {
        achievement.isUnderway = kLinkHidden;
        link[1]->isUnderway = kLinkCurrent;
    }
}

} // namespace game
