#pragma once

#include <array>

// Where the parts of the splash window go for a picture of a given natural size. Everything
// is in twips, relative to the window's top-left corner.
namespace splash_layout {

struct Line {
    float x1, y1, x2, y2;
};

struct Layout {
    float pictureWidth, pictureHeight;
    // The picture's area with the white band below it that holds the check box.
    float imageHeight;
    float windowWidth, windowHeight;
    float checkLeft, checkTop, checkWidth, checkHeight;
    // Left, top, right and bottom edge, in this order. They run long on purpose: the window
    // clips them, and past 10000 twips an edge is left without its line.
    std::array<Line, 4> lines;
};

// The designed check box and the band below the picture.
inline constexpr float kBand = 300;
inline constexpr float kCheckLeft = 120;
inline constexpr float kCheckWidth = 4215;
inline constexpr float kCheckHeight = 375;
inline constexpr float kCheckGap = 20;
inline constexpr float kLineReach = 10000;
inline constexpr float kLineInset = 10;

Layout layout(float pictureWidth, float pictureHeight);

}  // namespace splash_layout
