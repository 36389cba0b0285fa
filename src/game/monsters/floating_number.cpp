/*
 * Shows an amount as a pooled text that rises over a fighter and goes back to the pool.
 * showFloatingNumber takes a node from the pool and hands it to SetImagePos, which places it,
 * makes room among the fighter's older numbers and starts the tweens, while onEnable has already
 * set the timer for its return. Two nodes move independently: the tweens lift the component's own
 * node, and stacking shifts the text below it. Both must be back at rest before the node is used
 * again. The scene's numbers share one list, risingNumbers, which stacking relies on.
 */
#include "game/monsters/floating_number.h"

#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/ui/ui.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/define.h"
#include "game/frame/text/big_number.h"
#include "game/frame/text/rich_text.h"
#include "game/frame/util.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr glm::vec2 kNumberOffset{10, 70};
// Shorter than the one-second rise of a normal number, so returnToPool cuts that rise off before
// its end.
constexpr float kNumberLifetime = 0.9f;

/// So many numbers at most stand over one fighter, each at least this far above the next newer one.
constexpr int kMostStackedNumbers = 2;
constexpr float kStackedNumberGap = 48;

/// The numbers that are in the air, oldest first.
engine::SceneLocal<std::vector<engine::Handle<NormalTextCo>>> risingNumbers;

/// Red is too dark to stand out of a dark outline, or from a red monster; the other colours are light.
constexpr engine::Color kLightOutline{1, 1, 1, 1};
constexpr engine::Color kDarkOutline{0.11f, 0.08f, 0.17f, 1};

} // namespace

void showFloatingNumber(const engine::Node& over, float amount, bool crit, NumberColor color, int poolKey) {
    const std::string digits = Util::StringSimple(amount);
    // The test is on the formatted digits, so a small heal that formats as "0" is dropped too. A
    // hit of "0" is still shown.
    if (!PoolManager::Exists() || (color == NumberColor::Heal && digits == "0")) {
        return;
    }
    static const std::string path = Define::PrefabsPath + "HeroText";
    engine::Node& number = PoolManager::Instance().GetGameObject(poolKey, Util::LoadPrefabs(path));
    number.get<NormalTextCo>().SetImagePos(&over, digits, crit, color);
}

// A critical hit overrides the colour. Otherwise the colour also sets the size, and a heal gets a
// plus sign: "25" becomes a green "+25" of size 30.
std::string floatingNumberText(const std::string& number, bool crit, NumberColor color) {
    if (crit) {
        return RichText::Create(number, {RichText::Yellow, RichText::Size(60)});
    }
    switch (color) {
    case NumberColor::Red:
        return RichText::Create(number, {RichText::Red, RichText::Size(40)});
    case NumberColor::White:
        return RichText::Create(number, {RichText::White, RichText::Size(30)});
    case NumberColor::Tap:
        return RichText::Create(number, {RichText::Custom1, RichText::Size(40)});
    case NumberColor::Heal:
        return RichText::Create("+" + number, {RichText::Green, RichText::Size(30)});
    }
    return RichText::Create(number, {RichText::Red});
}

REGISTER_COMPONENT(NormalTextCo);

void NormalTextCo::onCreate() {
    m_Text = node().get<engine::Text>("Text");
    m_cg = node().get<engine::CanvasGroup>();
    // Taken before any stacking can shift the text, since onEnable returns it to this place.
    m_textAtRest = m_Text->node().localPosition();
}

// Undoes what the last use may have left: a faded or invisible group, a text hidden by the stack,
// or one pushed upwards.
void NormalTextCo::onEnable() {
    m_cg->setAlpha(1);
    m_Text->setEnabled(true);
    m_Text->node().setLocalPosition(m_textAtRest);
    startRoutine(returnToPool());
}

engine::Routine NormalTextCo::returnToPool() {
    co_await engine::seconds(kNumberLifetime);
    // Or the rest of this rise would drag the next number that reuses the node.
    engine::killTweens(node());
    // A critical hit leaves the node enlarged, and every rise leaves it higher.
    node().setLocalScale(1);
    node().setLocalPosition({0, 0, 0});
    PoolManager::Instance().Recycle(node());
}

void NormalTextCo::placeOver(const engine::Node& fighter, engine::Node& layer) {
    node().setParent(&layer, engine::Keep::LocalPose);
    if (const engine::Camera* camera = engine::Camera::main()) {
        node().setPosition({glm::vec2(camera->toScreen(fighter.position())) + kNumberOffset, 0});
    }
}

void NormalTextCo::joinStackOver(const engine::Node& fighter) {
    auto& numbers = *risingNumbers;
    // Drops numbers that are gone, back in the pool or already hidden, and this one too, as a
    // reused node may still be listed from its last flight.
    std::erase_if(numbers, [this](const auto& number) {
        return !number || number.get() == this || !number->node().isActive() || !number->m_Text->enabled();
    });
    m_fighter = &fighter;

    // The new number counts as the first, so with a limit of two only one older number stays
    // visible. Say the new text is at 200 and older ones at 210 and 190, newest first: they move
    // to 248 and 296, and the second is hidden.
    int stacked = 1;
    float below = m_Text->node().position().y;
    for (auto older = numbers.rbegin(); older != numbers.rend(); ++older) {
        // A critical hit that has ended its rise is invisible but not yet recycled; it takes no
        // room.
        if ((*older)->m_fighter != &fighter || (*older)->m_cg->alpha() == 0) {
            continue;
        }
        engine::Text& text = *(*older)->m_Text;
        const glm::vec3 place = text.node().position();
        below = std::max(place.y, below + kStackedNumberGap);
        // Moves only the text, so the tween on its parent node carries on undisturbed.
        text.node().setPosition({place.x, below, place.z});
        text.setEnabled(++stacked <= kMostStackedNumbers);
    }
    numbers.emplace_back(*this);
}

void NormalTextCo::SetPos(const engine::Node& TS, const std::string& obj) {
    placeOver(TS, engine::world().tagged("UIRoot2"));
    m_Text->setOutlineColor(kDarkOutline);
    m_Text->setText(obj);
}

void NormalTextCo::SetImagePos(const engine::Node* Ts, const std::string& concat, bool isCrit, NumberColor color) {
    if (!Ts) {
        return;
    }
    if (!canvasTransform) {
        canvasTransform = engine::world().tagged("UIRoot").child(0);
    }
    // Placing comes first, because stacking measures from where the new text stands.
    placeOver(*Ts, *canvasTransform);
    joinStackOver(*Ts);
    m_Text->setOutlineColor(color == NumberColor::Red && !isCrit ? kLightOutline : kDarkOutline);
    m_Text->setText(floatingNumberText(concat, isCrit, color));

    const float y = node().localPosition().y;
    if (isCrit) {
        engine::scaleTo(node(), glm::vec3(1.2f), 0.2f);
        // Only the alpha goes to 0 here; the node itself waits for returnToPool.
        engine::moveLocalYTo(node(), y + 90, 0.4f).onComplete(*this, [this] { m_cg->setAlpha(0); });
    } else {
        engine::tweenValue(node(), 1.0f, 0.5f, 1, [this](float alpha) {
            m_cg->setAlpha(alpha);
        }).ease(engine::Ease::InQuad);
        engine::moveLocalYTo(node(), y + 150, 1);
    }
}

} // namespace game
