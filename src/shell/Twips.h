#pragma once

// Window positions and sizes are designed in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dots per inch.
namespace twips {

inline constexpr float kPerPixel = 15.0f;

inline constexpr float fromPixels(float pixels) {
    return pixels * kPerPixel;
}
inline constexpr float toPixels(float twips) {
    return twips / kPerPixel;
}

}  // namespace twips
