// The achievements: for each counted deed a chain of diamond awards, each link asking more than the last.
// It holds their rows, which double as the player's progress, and draws the current link of each chain.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/resources/template.h"
#include "game/frame/singleton.h"
#include "game/records/achievement_record.h"
#include "game/records/mission_rows.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// The counter that a kind of achievement tests.
double counterOf(const AchievementRecord& record, AchievementType type);
/// Reached and not yet claimed.
bool isReady(const AchievementData& achievement, const AchievementRecord& record);
/// "Defeat 500 monsters".
std::string conditionText(const AchievementData& achievement);

/// The widgets of one row of the mission panel.
struct AchievementUI {
    engine::Handle<engine::Node> row;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> conditionTips;
    engine::Handle<engine::Text> star;
    engine::Handle<engine::Text> prizeText;
};

class AchievementManager : public SingletonMono<AchievementManager> {
public:
    /// The places of `m_sprite`.
    enum class Picture { Diamonds, Chest, Gold, LuckyCoin };

    engine::TemplateRef m_pfbAchievement;
    std::vector<engine::Sprite> m_sprite;
    std::vector<std::shared_ptr<AchievementData>> m_listAchievementData;
    /// One for each chain.
    std::vector<AchievementUI> m_listAchievementUI;
    /// The ids that analytics have been told of in this run.
    std::set<int> m_listid;

    void configure(engine::Attributes& attributes) override;
    engine::Sprite picture(Picture which) const { return m_sprite.at(static_cast<std::size_t>(which)); }

    void LanguageData() const;

    void FoundAllAchievementEntry(engine::Node& parent);
    void SetAchievementUI(engine::Node& row, std::size_t i);
    void UpdateAchievementUI(const AchievementUI& ui, std::size_t i) const;
    void ChangeAchievementUI() const;

    /// Marks the link as claimed and moves its chain on to the next.
    void markClaimed(AchievementData& achievement);
};

} // namespace game
