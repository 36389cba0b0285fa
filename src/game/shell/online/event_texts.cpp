/*
 * Builds the parameters and texts that several events share, so that their wording stays the same
 * in each. The balance helpers turn one AnalyticsResInfo into numbers, into text values under the
 * same keys, or into one line of text; the summary functions add the device id at the end.
 */
#include "game/shell/online/event_texts.h"

#include "game/frame/text/big_number.h"
#include "services/services.h"

#include <fmt/core.h>

namespace game {

std::string deviceId() {
    return services::use<services::Analytics>().deviceId();
}

services::EventParameters joined(std::initializer_list<services::EventParameters> groups) {
    services::EventParameters all;
    for (const services::EventParameters& group : groups) {
        // Groups are appended in the order given, and a key that occurs in two groups stays in the
        // list twice.
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

services::EventParameters balanceNumbers(const AnalyticsResInfo& balances) {
    return {{"Diamond", balances.fDiamond},
            {"fPurStone", balances.fPurStone},
            {"fYellowStone", balances.fYellowStone},
            {"fGold", balances.fGold}};
}

services::EventParameters balanceTexts(const AnalyticsResInfo& balances) {
    services::EventParameters parameters = balanceNumbers(balances);
    for (services::EventParameter& parameter : parameters) {
        // std::get throws when the variant holds another type, so each value that balanceNumbers
        // puts in must be a double.
        parameter.value = Util::plainNumber(static_cast<float>(std::get<double>(parameter.value)));
    }
    return parameters;
}

std::string balanceSummary(const AnalyticsResInfo& balances) {
    // The labels differ from the keys in balanceNumbers: fPurStone is written as MySt here, so a
    // search for one name misses the other.
    return fmt::format("Diam:{},MySt:{},YelSt:{},Gold:{}", Util::plainNumber(balances.fDiamond),
                       Util::plainNumber(balances.fPurStone), Util::plainNumber(balances.fYellowStone),
                       Util::plainNumber(balances.fGold));
}

std::string rebuildGemSummary(int stage, const AnalyticsResInfo& balances) {
    return fmt::format("Stage:{},{},Device:{}", stage, balanceSummary(balances), deviceId());
}

std::string saleSummary(int stage, const std::string& sku) {
    return fmt::format("Stage:{},SKU:{},Device:{}", stage, sku, deviceId());
}

services::EventParameter buyGemSummary(int stage, int playTime) {
    return {"BuyGemParam", fmt::format("Stage:{},Time:{},Device:{}", stage, playTime, deviceId())};
}

services::EventParameter advertSummary(int stage, int advertId, int views) {
    return {"WatchADSParam", fmt::format("Stage:{},AdsID:{},Counts:{},Device:{}", stage, advertId, views, deviceId())};
}

} // namespace game
