// The panorama box: four textured walls that turn slowly around the viewer in the band.
#pragma once

extern float panoramaAngle;  // degrees; grows by a step per drawn frame, whole turns taken off after hours
inline constexpr float panoramaAngleStep = 0.05f;  // degrees

// This frame's walls, then the turn to the next frame's angle.
void DrawPanoramaBox();
// The walls at the angle as it stands.
void DrawPanoramaWalls();
// One step of the turn, drawing nothing.
void TurnPanorama();
// The angle one drawn frame after `angle`.
float NextPanoramaAngle(float angle);
