// The engine's everyday headers in one include. Widgets are in engine/ui/.
#pragma once

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/resources/attributes.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_local.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
