// The panorama box: four textured walls that turn slowly around the viewer in the band.
#pragma once

extern float panoramaAngle;  // degrees; grows by a step per step of the scene, whole turns taken off after hours
inline constexpr float panoramaAngleStep = 0.05f;  // degrees

// The angle back at 0, as a fresh process has it.
void ResetPanorama();
// The walls at the angle as it stands.
void DrawPanoramaWalls();
// One step of the turn, drawing nothing.
void TurnPanorama();
// The angle one drawn frame after `angle`.
float NextPanoramaAngle(float angle);
