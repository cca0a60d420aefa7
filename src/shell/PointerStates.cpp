/*
 * Picks the pointer shape after a move; a busy pointer always stays busy.
 */
#include "shell/PointerStates.h"

namespace pointer_states {

int afterMove(int current, Place place) {
    if (current == kBusy) return kBusy;
    return place == Place::PushButton ? kHand : kDefault;
}

}  // namespace pointer_states
