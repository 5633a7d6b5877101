// The page's view of the scene's own time, for the measurements that hold it to its music's pace in a browser.
#include "scene/scene_host.h"

extern "C" {

// Steps the scene has taken since the program started: 60 make a second of its time.
double WebSceneSteps() { return double(sceneStepCount); }
}
