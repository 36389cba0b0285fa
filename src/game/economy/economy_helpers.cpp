/*
 * Small helpers shared by the economy panels: row texts, currency payments, price colours,
 * language pictures, list scrolling and sprite loading. They keep no state of their own and work
 * on the managers or on the nodes passed in.
 */
#include "game/economy/economy_helpers.h"

#include "game/config/language/language_manager.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

namespace game {

// A row's texts are addressed by index: 0 is the name and 1, used by `rowTips`, the description.
const std::string& rowName(int rowId) {
    return LinqToXMLAndEncrypt::Instance().rowText(rowId, 0);
}

const std::string& rowTips(int rowId) {
    return LinqToXMLAndEncrypt::Instance().rowText(rowId, 1);
}

std::string filledWith(const std::string& text, std::string_view value) {
    return filledIn(text, "{0}", value);
}

void addCurrency(CoinsType type, float amount) {
    GameDateManager& state = GameDateManager::Instance();
    switch (type) {
    case CoinsType::gold:
        state.AddGold(amount);
        break;
    case CoinsType::spar:
        state.AddYeDiamon(amount);
        break;
    case CoinsType::ansab:
        state.AddPurDiamon(amount);
        break;
    case CoinsType::diamond:
        state.AddDiamon(amount);
        break;
    // Buffs and holy debris are no currencies, so they change no balance here.
    default:
        break;
    }
}

bool canAffordDiamonds(float price) {
    // A balance equal to the price is enough.
    return playerCache().m_iCurDiamond >= price;
}

void paintPrice(engine::Text& label, bool affordable) {
    constexpr engine::Color kAffordable{0.357f, 0.368f, 0.262f, 1};
    constexpr engine::Color kTooDear{1, 0, 0, 1};
    label.setColor(affordable ? kAffordable : kTooDear);
}

// Child 0 holds the Chinese version and child 1 the other. Both are set each time, so a language
// change also hides the one shown before.
void showLanguageChild(const engine::Node& node) {
    const bool chinese = LanguageManager::Instance().isChinese();
    node.child(0).setActive(chinese);
    node.child(1).setActive(!chinese);
}

// The list is clamped and stopped before it is moved, so that neither leftover speed nor elastic
// pull carries it off the start. Elastic ends return after 0.2 seconds.
void rewindList(engine::ScrollView& list) {
    list.setEnds(engine::ScrollEnds::Clamped);
    list.stopMovement();
    list.setProgress(0);
    list.callAfter(0.2f, [&list] { list.setEnds(engine::ScrollEnds::Elastic); });
}

std::vector<engine::Sprite> readSprites(engine::Attributes& attributes) {
    std::vector<engine::Sprite> sprites;
    attributes.forEach("Sprite", [&sprites](engine::Attributes& sprite) {
        // With a `sheet` attribute the sprite is picked from that sheet by name; without one,
        // `path` is required.
        sprites.push_back(sprite.has("sheet") ? Util::LoadAllTexture(sprite.text("sheet"), sprite.requiredText("name"))
                                              : Util::LoadTexture(sprite.requiredText("path")));
    });
    return sprites;
}

} // namespace game
