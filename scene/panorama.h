// The panorama box: four textured walls that turn slowly around the viewer in the band.
#pragma once

extern float panoramaAngle;  // degrees; grows by 0.05 per drawn frame, whole turns taken off after hours

void DrawPanoramaBox();
// The angle one drawn frame after `angle`.
float NextPanoramaAngle(float angle);
