// Rows of the store's tables. A row's texts are a name and a tip, joined by '/'.
#pragma once

#include <string>

namespace game {

enum class StorePopupType { free, silver, gold, gem, money };

struct StoreData {
    int id = 0;
    StorePopupType type = StorePopupType::free;
    std::string name;
    std::string price;
};

struct StorePopupData {
    int id = 0;
    StorePopupType type = StorePopupType::free;
    std::string icon;
    std::string china;
    std::string english;
    std::string price;
};

struct AdvertisingData {
    int id = 0;
    std::string china;
    std::string english;

    bool operator==(const AdvertisingData&) const = default;
};

enum class HolyType { Legend, Debris, Gem, Spar, Ansab, Item, Length };

/// An offer of the holy store.
struct HolyData {
    int id = 0;
    HolyType type = HolyType::Legend;
    std::string chinese;
    std::string english;
    int itemID = 0;
    int level = 0;
    float count = 0;
    float price = 0; ///< Diamonds.
};

enum class DragonPopupType { Null, Coin, Legend, Holy, OnlineRewards, HolyDebris };

struct DragonPopupData {
    int id = 0;
    DragonPopupType type = DragonPopupType::Null;
    std::string chinese;
    std::string english;
};

/// The best stages from which runes and halidoms are available.
struct FunUnlockData {
    int legend = 0;
    int holy = 0;
};

} // namespace game
