// A short animation in the one file form that the common animation control plays from a resource: an AVI with a
// single stream of 8-bit frames in RLE8, and no sound.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/canvas.h"

namespace orbelis::pictures {

/// What the clear pixels of a frame show. No ink has this colour, so that a control that makes the colour of the
/// first pixel transparent lets the window show through there and nowhere else; it is near a dialog's own face for
/// a control that does not.
inline constexpr Rgb kAnimationBackground{236, 233, 216};

/// The frames in turn, each shown for the given time; all are the size of the first, which should be clear at its
/// top left corner.
std::string AnimationFile(const std::vector<Canvas>& frames, int millisecondsPerFrame);

}  // namespace orbelis::pictures
