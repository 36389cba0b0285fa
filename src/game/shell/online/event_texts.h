// The parameters and summary texts that several analytics and social events have in common.
#pragma once

#include "game/records/analytics_info.h"
#include "services/analytics.h"

#include <initializer_list>
#include <string>

namespace game {

std::string deviceId();

services::EventParameters joined(std::initializer_list<services::EventParameters> groups);
services::EventParameters balanceNumbers(const AnalyticsResInfo& balances);
services::EventParameters balanceTexts(const AnalyticsResInfo& balances);

std::string balanceSummary(const AnalyticsResInfo& balances);
std::string rebuildGemSummary(int stage, const AnalyticsResInfo& balances);
std::string saleSummary(int stage, const std::string& sku);
services::EventParameter buyGemSummary(int stage, int playTime);
services::EventParameter advertSummary(int stage, int advertId, int views);

} // namespace game
