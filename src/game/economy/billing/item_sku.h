// The six diamond packs, in the order in which the store shows them.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct ItemSKU {
    static constexpr std::size_t kPackCount = 6;

    static constexpr std::array<std::string_view, kPackCount> m_SKUIDs{"buy.d1.99",  "buy.d4.99",  "buy.d9.99",
                                                                       "buy.d19.99", "buy.d49.99", "buy.d99.99"};
    static constexpr std::array<int, kPackCount> kDiamonds{500, 1320, 2780, 6000, 16250, 35000};
    /// Shown while the billing service has not named every price.
    static constexpr std::array<std::string_view, kPackCount> kFallbackPrices{"1.99USD",  "4.99USD",  "9.99USD",
                                                                              "19.99USD", "49.99USD", "99.99USD"};
};

} // namespace game
