// The benchmark program: runs one section of the benchmark table (bench/run.sh runs them all).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_sections.h"

namespace {

// Pairs the name given as the first argument with the function that runs that section; whatever
// the function returns becomes the process exit code.
struct Section {
  const char* name;
  int (*run)(const BenchOptions&);
};

// main searches this table in order for an exact name match, and Usage prints the same names, so a
// new section needs only an entry here.
constexpr Section sections[] = {
    {"frames", RunFrameCosts},
    {"layers", RunLayerCosts},
    {"profile", RunProfileFrames},
    {"startup", RunStartupCosts},
    {"program", RunRealProgram},
    {"music", RunMusicCosts},
    {"load", RunSoundUnderLoad},
};

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s SECTION [--rounds N] [--layer-frames N] [--profile-frames N] [--load-seconds S] [--music-seconds S]\n"
               "       [--idle-seconds S] [--run-seconds S] [--starts N] [--hogs N] [--binary PATH] [--probe PATH]\n"
               "sections:",
               program);
  for (const Section& section : sections) std::fprintf(stderr, " %s", section.name);
  std::fprintf(stderr, "\n");
  // Exit code 2 means a malformed command line; every caller in main returns this value directly.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage(argv[0]);
  BenchOptions options;
  // Options start after the section name and must come as name/value pairs; for example, "frames
  // --rounds" with no value fails the next check and prints usage.
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(argv[0]);
    const char* value = argv[++i];
    // atoi and atof return 0 for text they cannot parse, so a value such as "--rounds x" sets the
    // option to 0 without an error.
    if (option == "--rounds") options.rounds = std::atoi(value);
    else if (option == "--layer-frames") options.layerFrames = std::atoi(value);
    else if (option == "--profile-frames") options.profileFrames = std::atoi(value);
    else if (option == "--load-seconds") options.loadSeconds = std::atof(value);
    else if (option == "--music-seconds") options.musicSeconds = std::atof(value);
    else if (option == "--idle-seconds") options.idleSeconds = std::atof(value);
    else if (option == "--run-seconds") options.runSeconds = std::atof(value);
    else if (option == "--starts") options.starts = std::atoi(value);
    else if (option == "--hogs") options.hogs = std::atoi(value);
    else if (option == "--binary") options.binary = value;
    else if (option == "--probe") options.probe = value;
    else return Usage(argv[0]);
  }
  // The section name is matched only after every option has parsed, so an unknown section with
  // valid options still ends in Usage.
  for (const Section& section : sections)
    if (std::strcmp(argv[1], section.name) == 0) return section.run(options);
  return Usage(argv[0]);
}
