// The benchmark's sections: each prints its rows of the table and returns the process exit code.
#pragma once

struct BenchOptions {
  int rounds = 5;              // frame costs: passes through the opening crossing and the first two lines
  int layerFrames = 1000;      // frames per layer
  int profileFrames = 40;      // profile: whole frames with the billboard in view
  double loadSeconds = 600;    // sound under load: how long the scene draws flat out with the music
  double musicSeconds = 30;    // music: seconds of music played on the paced device
  double idleSeconds = 10;     // idle: how long the CPU is watched while minimised
  double runSeconds = 20;      // real run: how long the program draws before it is minimised and stopped
  int starts = 5;              // start-up: how many starts, each in a fresh process
  int hogs = 2;                // sound under load: busy threads beside the scene, so that both cores stay full
  const char* binary = nullptr;  // the program, for the sections that run it
  const char* probe = nullptr;   // the start-up probe library preloaded into it
};

int RunFrameCosts(const BenchOptions& options);
int RunLayerCosts(const BenchOptions& options);
int RunStartupCosts(const BenchOptions& options);
int RunMusicCosts(const BenchOptions& options);
int RunSoundUnderLoad(const BenchOptions& options);
int RunRealProgram(const BenchOptions& options);
int RunProfileFrames(const BenchOptions& options);
