/*
 * Registers SDKWarp with the engine; both of its overridden hooks are empty.
 */
#include "game/shell/online/sdk_warp.h"

#include "engine/engine.h"

namespace game {

REGISTER_COMPONENT(SDKWarp);

} // namespace game
