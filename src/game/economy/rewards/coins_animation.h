// Flies currency icons from the field to their counter, and pays when the last one lands.
// Paying late is deliberate: the number changes when the player sees it arrive.
#pragma once

#include "engine/resources/template.h"
#include "engine/scene/scene_local.h"
#include "game/frame/singleton.h"
#include "game/records/coins_type.h"
#include "game/records/store_rows.h"

#include <array>
#include <vector>

namespace game {

class CoinsAnimation : public SingletonMono<CoinsAnimation> {
public:
    /// Where the kinds that credit something fly to, by `CoinsType`. The battle screen fills it in.
    static inline engine::SceneLocal<std::array<engine::Handle<engine::Node>, 5>> m_vecPoint;

    /// The icon of each `CoinsType`, whose value is also the icon's pool key. Its first child is a hidden "Text".
    std::vector<engine::TemplateRef> m_pfbCoin;

    void configure(engine::Attributes& attributes) override;

    /// `source` is a point of the field. A holy-debris flight brings one debris, whatever `value` is.
    void BeginAnimation(CoinsType type, glm::vec3 source, int count, float value);
    /// A point of the field, measured from the screen's centre.
    static glm::vec3 WorldToUI(glm::vec3 point);
    /// Puts away the icons that have not taken off. A flight that has begun always lands.
    void ResetCoin();

    engine::Node& takeIcon(CoinsType type, engine::Node& parent);
    /// Shows or hides the picture of a debris row on a holy-debris icon.
    static void showDebris(engine::Node& icon, const HolyData& row, bool shown);

private:
    /// What one icon brings. Each has its own, so that flights may overlap.
    struct Cargo {
        CoinsType type = CoinsType::Null;
        float value = 0;
        HolyData holyData;
        bool pays = false;
    };

    void OnAnimation(float flightTime, CoinsType type, glm::vec3 source, glm::vec3 target, int count, float value);
    void fly(engine::Node& icon, float flightTime, glm::vec3 target, const Cargo& cargo);
    static void credit(const Cargo& cargo);

    std::vector<engine::Handle<engine::Node>> m_Tmp;
};

} // namespace game
