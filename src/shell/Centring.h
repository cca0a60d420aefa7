#pragma once

// Where a window goes so that its middle sits on the screen's middle. Works in twips, in single
// precision and with true division: nothing is rounded and nothing is clamped, so a window
// larger than the screen starts at a negative edge rather than being pushed on screen.
namespace centring {

// The left (or top) edge for a window of `windowExtent` on a screen of `screenExtent`.
float centredEdge(float screenExtent, float windowExtent);

}  // namespace centring
