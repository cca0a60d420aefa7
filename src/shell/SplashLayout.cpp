#include "shell/SplashLayout.h"

namespace splash_layout {

Layout layout(float pictureWidth, float pictureHeight) {
    Layout l{};
    l.pictureWidth = pictureWidth;
    l.pictureHeight = pictureHeight;
    l.imageHeight = pictureHeight + kBand;
    l.windowWidth = pictureWidth;
    l.windowHeight = l.imageHeight;
    l.checkLeft = kCheckLeft;
    l.checkWidth = kCheckWidth;
    l.checkHeight = kCheckHeight;
    // The check box covers the picture's lowest rows and ends just above the window's edge.
    l.checkTop = l.windowHeight - kCheckHeight - kCheckGap;
    // 10 twips in from the right and bottom edges is less than a pixel, so those lines land on
    // the window's last column and row.
    const float right = pictureWidth - kLineInset;
    const float bottom = l.windowHeight - kLineInset;
    l.lines = {Line{0, 0, 0, kLineReach}, Line{0, 0, kLineReach, 0},
               Line{right, 0, right, kLineReach}, Line{0, bottom, kLineReach, bottom}};
    return l;
}

}  // namespace splash_layout
