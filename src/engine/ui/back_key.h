// The back key of a phone, which is Escape on a desktop, answers the dialog on top as a tap on its way out would.
// A dialog names that way out by marking one node `<BackKey/>`: its close or cancel button, or the backdrop of a
// dialog that a tap anywhere closes. A dialog with no mark cannot be closed by the back key.
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Marks the node that the back key taps while its dialog is on top.
class BackKey : public Component {};

/// The topmost shown node marked `BackKey` that a tap on its centre would reach, or null.
Node* backKeyTarget();

} // namespace engine
