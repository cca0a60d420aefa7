#pragma once

// The main window's pointer: one shape for the whole window. Moving over a push button asks
// for the hand, moving over the window's surface, a frame or the results list for the arrow,
// and neither changes the hourglass a long command shows; only that command takes it away.
namespace pointer_states {

inline constexpr int kDefault = 0;
inline constexpr int kBusy = 11;
inline constexpr int kHand = 99;

enum class Place { PushButton, Surface };

// The shape after the mouse moved over `place` while `current` showed.
int afterMove(int current, Place place);

}  // namespace pointer_states
