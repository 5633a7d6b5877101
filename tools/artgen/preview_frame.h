// preview_frame.h -- software stand-in for the scene's drawing, to see the art as the demo will show it.
#pragma once

#include "artwork.h"

// An 800 x 600 frame: banner, the turning box in the band at the given angle, a little snow, the greeting
// line (uncovered up to the billboard) and the billboard with a few sparkles.
Picture RenderPreviewFrame(const ArtworkSet& art, double panoramaAngle, const char* greetingLine, double billboardX);

// Only the 800 x 400 band: the four walls as the box shows them at that angle.
Picture RenderPanoramaBand(const ArtworkSet& art, double panoramaAngle);
