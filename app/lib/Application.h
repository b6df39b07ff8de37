#pragma once
// The program's start-up: options, the persistent data folder, the log file and the settings
// store, the window (or a headless OpenGL context), then the start scene and the frame loop.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/RenderOrderRun.h"

namespace interior {

struct Options {
  std::optional<long long> frames;  // run this many frames, then exit
  // Count the frames (and the input's frame numbers) from when the start loading screen has gone.
  bool afterStart = false;
  std::filesystem::path dataDir;    // overrides the persistent data folder
  bool headless = false;            // draw offscreen even when a display is present
  std::filesystem::path screenshot; // PNG of what the main camera sees after the frames
  std::filesystem::path input;      // pointer input to play, frame by frame (InputScript)
  std::filesystem::path uiBoxes;    // the interface's drawn boxes, written whenever the file is missing
  std::filesystem::path frameCounter;  // the number of frames finished, kept up to date (FrameCounterFile)
  std::filesystem::path pictureCounter;  // the number of frames that drew the 3D view, likewise
  std::string content;              // the content root: a folder or an http(s) address
  std::filesystem::path trustCa;    // a PEM file of certificate authorities trusted besides the system's
  // A baking host: its listener's port (0: a free one), its peer's port and the folder the peer's
  // assets folder must lie under. The listener's shared secret comes from $INTERIOR_BAKE_SECRET.
  std::optional<int> bakeHost;
  int bakePeerPort = 31000;
  std::filesystem::path bakePeerRoot;
  std::string bakeServer;  // the listener this instance's bakes are posted to (http or https)
  std::string selfTest;             // the factory whose price and objects self-test runs, then exit
  // The shops' developer actions to run, in order, once the catalogs' prices are in.
  std::vector<std::string> shopActions;
  bool linearColorSpace = false;    // light in the linear colour space (gamma otherwise)
  RenderOrderOptions render;        // a render-only run (see RenderOrderRun.h)
  bool renderWorker = false;        // the render service's warm worker (see RenderWorker.h)
  bool help = false;
  std::vector<std::string> arguments;  // a project file to open (the first with an extension)
};

// Parses the command line; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// Runs the program; returns the process exit code.
int RunApplication(int argc, char** argv);
int RunApplication(const std::vector<std::string>& args);

// The settings database inside the persistent data folder.
std::filesystem::path SettingsFilePath();

}  // namespace interior
