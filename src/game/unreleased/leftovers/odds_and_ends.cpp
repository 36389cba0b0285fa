#include "game/unreleased/leftovers/odds_and_ends.h"

#include "engine/engine.h"
#include "game/frame/panels/ui_base_panel.h"

namespace game {

REGISTER_COMPONENT(PlayerData);
REGISTER_COMPONENT(CfgHoly);
// For the party banner, the one panel that has no class of its own.
REGISTER_COMPONENT(UIBasePanel);

} // namespace game
