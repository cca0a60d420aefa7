/*
 * Half the spare extent: a 40-twip window on 100 starts at 30.
 */
#include "shell/Centring.h"

namespace centring {

float centredEdge(float screenExtent, float windowExtent) {
    return (screenExtent - windowExtent) / 2.0f;
}

}  // namespace centring
