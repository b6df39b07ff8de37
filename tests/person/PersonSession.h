#pragma once
// PersonSession: the real program in a real X window, driven as a person drives it.
//
// A session starts its own Xvfb screen of the given size on a free display number, runs
// `interior-designer` on it with the demo factory's content and a fresh data folder, and sends
// pointer moves, clicks, drags, wheel turns, keys and typed text through xdotool, with real waits
// between them: the program runs at its own frame rate, nothing is locked to its frames. A wait of
// a number of frames is over once the program has finished that many of its own frames (its
// `--frame-counter FILE`), or at the latest after four times what as many took at the start. The pointer and key steps go to one xdotool of the session that reads
// them from a pipe (an xdotool started for each step took some 60-150 ms before it sent anything).
// Positions are pixels from the window's top left (as xdotool counts from the screen's top left;
// the session adds the window's place), the same for pointer input, screenshots and boxes.
//
// It reads what a person sees and what the program tells:
// - Screenshot() grabs the window's pixels (ImageMagick's `import`) and loads them;
// - Boxes() asks the program for its interface's drawn boxes (the program's `--ui-boxes FILE`
//   writes them whenever the file is missing) and reads them back;
// - Log() is the program's log file with its standard output and error.
// Stop() ends the program (SIGTERM, the way a window close ends its loop; SIGKILL after a grace)
// and gives its exit code; the destructor stops whatever still runs, the Xvfb screen included.
//
// A test starts with `PERSON_SESSION_OR_SKIP(session, options)`, which skips the test when Xvfb,
// xdotool or ImageMagick is not installed, and fails it when the program does not come up.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FrameCounterFile.h"

namespace person {

using namespace std::chrono_literals;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;  // screen pixels from the top left of the window
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  bool Overlaps(const Box& o, int tolerance = 0) const;  // by more than `tolerance` pixels each way
  bool Inside(const Box& o) const;
  bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
  int CenterX() const { return x + w / 2; }
  int CenterY() const { return y + h / 2; }
};
std::ostream& operator<<(std::ostream& out, const Box& b);

// One drawn element of the interface (see app/lib/UiBoxesFile.h).
struct UiBox {
  std::string name, path, key, type, control, text;
  Box rect, shown, textBox, textShown;
  bool textCut = false, interactable = false, raycastTarget = false;
  int order = 0;
  bool IsText() const { return type == "Text"; }
  bool IsControl() const { return !control.empty(); }
  // This element lies inside `other`'s object (or is it).
  bool Within(const UiBox& other) const;
  // The box a person sees of it: a text's drawn lines, else the shown part of its rectangle.
  Box Seen() const;
  // A text's drawn lines as far as the masks above let them show, also where they run out of the
  // text's own rectangle; else the shown part of its rectangle.
  Box Drawn() const;
};

struct UiBoxes {
  long long frame = -1;
  int screenWidth = 0, screenHeight = 0;
  std::vector<UiBox> boxes;
  bool Empty() const { return boxes.empty(); }
  // The first (in drawing order) box whose text equals or contains `text`; null when none.
  const UiBox* FindText(const std::string& text, bool exact = false) const;
  // The first box whose object has this name.
  const UiBox* FindName(const std::string& name) const;
  std::vector<const UiBox*> Controls(bool interactableOnly = true) const;
  std::vector<const UiBox*> Texts() const;
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // row by row from the top, 3 bytes a pixel
  bool Empty() const { return rgb.empty(); }
  const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

struct SessionOptions {
  int screenWidth = 1280, screenHeight = 720;
  std::vector<std::string> args;  // more options for the program (after --content and --data-dir)
  // How long the program may take to show its window and its start screen.
  std::chrono::milliseconds startTimeout = 180s;
  // A text the start screen must show before Start() returns (the interface's first built
  // screen); empty: the first boxes the program writes.
  std::string readyText;
  // A text shown while the start screen loads: Start() waits until it is gone.
  std::string loadingText = "Загрузка";
  // A data folder to reuse (a second start of the program); empty: a fresh one of the session.
  std::filesystem::path dataDir;
  // The user's tips switch in a folder that has none stored yet: off unless a test is about the
  // random tips.
  bool randomTips = false;
};

// The settings key of the user's tips switch.
inline constexpr const char* kTipsSettingsKey = "show_tips";

class PersonSession {
 public:
  explicit PersonSession(SessionOptions options = {});
  ~PersonSession();
  PersonSession(const PersonSession&) = delete;
  PersonSession& operator=(const PersonSession&) = delete;

  // Why sessions cannot run here (a tool missing), or empty.
  static std::string Unavailable();

  // Starts the screen and the program and waits until the start screen is shown; false with
  // `error` saying why (the log's tail included).
  bool Start(std::string& error);

  /* POINTER AND KEYS (pixels from the window's top left) */
  void Move(int x, int y);
  // Button 1 left, 2 middle, 3 right.
  void Click(int x, int y, int button = 1);
  void DoubleClick(int x, int y);
  void Press(int button = 1);
  void Release(int button = 1);
  // Presses at the start, moves in `steps` real-time steps and releases at the end.
  void Drag(int x0, int y0, int x1, int y1, int button = 1, int steps = 12);
  // A hand that does not pause on the press: the pointer moves on in `steps` steps at once after
  // the button goes down, without waiting for a frame, then a short wait and the release.
  void QuickDrag(int x0, int y0, int x1, int y1, int button = 1, int steps = 8);
  // Wheel clicks at the pointer's place: positive up (away from the user), negative down.
  void Scroll(int x, int y, int clicks);
  // An xdotool key name or chord: "Return", "Escape", "ctrl+z", "Delete", "Left".
  void Key(const std::string& keys);
  // Holds a key down (an xdotool key name: "ctrl", "shift") until KeyUp lets it go: pointer
  // steps in between are made with the key held, as a person's Ctrl-drag.
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  // Types the text (UTF-8, Russian included; a leading "-" too).
  void Type(const std::string& text);
  // Types the text with `delayMs` between the keys: for the desktop toolkit's dialogs, whose events
  // the program runs once a frame (a letter xdotool types by remapping a spare key must be read
  // before the next remapping).
  void TypeSlowly(const std::string& text, int delayMs);
  // The xdotool arguments that type `text` with `delayMs` between the keys.
  static std::vector<std::string> TypeArguments(const std::string& text, int delayMs);
  // A real pause.
  static void Wait(std::chrono::milliseconds time);
  // A pause until the program has finished `frames` whole frames more (counted by the program),
  // each begun after the call, so a step sent just before has been taken by all of them; at the
  // latest after four times what as many frames took when the session started (measured then),
  // at least 30 ms.
  void WaitFrames(int frames);
  // The number of frames the program has finished; -1 before it counts.
  long long Frames();
  // The number of those frames that drew the 3D view (the others showed the picture kept from
  // the frame before under the interface); -1 before it counts.
  long long Pictures();
  // Clicks the centre of the first shown box with that text; false when there is none.
  bool ClickText(const std::string& text, bool exact = true);

  /* WHAT THE PERSON SEES */
  // The program's window on the screen (x, y from the screen's top left).
  Box Window() const;
  // Gives the window a new size, as a person dragging its border does (the screen has no window
  // manager: the X server takes the size at once), and waits until the program's boxes are laid
  // out for it; false when they are not in time.
  bool ResizeWindow(int width, int height, std::chrono::milliseconds timeout = 30s);
  // The window's pixels; also written to `savedAs` when given.
  Image Screenshot(const std::filesystem::path& savedAs = {});
  // Fresh boxes (written after this call); empty when the program did not answer in time.
  UiBoxes Boxes(std::chrono::milliseconds timeout = 30s);
  // Asks for boxes until `until` holds for them or the time is up; the last boxes read.
  UiBoxes WaitForBoxes(const std::function<bool(const UiBoxes&)>& until, std::chrono::milliseconds timeout = 60s);
  // Waits for a shown text (contained in a box's text).
  bool WaitForText(const std::string& text, std::chrono::milliseconds timeout = 60s);

  /* THE PROGRAM'S OTHER WINDOWS (the desktop's file dialogs) */
  // Waits for a shown window with exactly this title; its X id, or empty when none came.
  std::string WaitForWindowNamed(const std::string& title, std::chrono::milliseconds timeout = 30s);
  // Waits until the window of that id is no longer shown.
  bool WaitUntilWindowGone(const std::string& id, std::chrono::milliseconds timeout = 30s);
  // Gives the window the keyboard focus, as a click on it would (the screen has no window manager).
  bool FocusWindow(const std::string& id);
  // The window's place on the screen (empty when it is not there).
  Box WindowBox(const std::string& id) const;
  // The whole screen's pixels; also written to `savedAs` when given.
  Image ScreenScreenshot(const std::filesystem::path& savedAs = {});

  /* WHAT THE PROGRAM TELLS */
  std::string Log() const;
  // The calls the program made of the desktop's link handler (`xdg-open`, a stand-in of the
  // session that opens nothing), in order, each with its arguments.
  std::vector<std::vector<std::string>> OpenedLinks() const;
  bool LogContains(const std::string& text) const { return Log().find(text) != std::string::npos; }
  bool WaitForLog(const std::string& text, std::chrono::milliseconds timeout = 60s) const;

  // Ends the program and returns its exit code (128 + signal when a signal ended it, -1 when it
  // was not running).
  int Stop(std::chrono::milliseconds grace = 60s);
  bool Running();

  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& WorkDir() const { return work_; }
  // The program's $XDG_DATA_HOME: a folder of the session's own.
  std::filesystem::path XdgDataHome() const { return work_ / "xdg-data"; }
  const std::filesystem::path& ContentDir() const;
  std::string Display() const { return ":" + std::to_string(display_); }
  int ScreenWidth() const { return options_.screenWidth; }
  int ScreenHeight() const { return options_.screenHeight; }

 private:
  bool StartScreen(std::string& error);
  bool FindWindow(std::chrono::milliseconds timeout);
  // Runs an X tool on the session's screen; its standard output, or nothing when it failed.
  std::optional<std::string> RunTool(const std::vector<std::string>& argv) const;
  void StopScreen();
  void Xdo(const std::vector<std::string>& args) const;
  // Sends one step to the session's xdotool and waits until it has been carried out; false when
  // that xdotool is not there (it is then started again for the next step).
  bool XdoByPipe(const std::vector<std::string>& args) const;
  void StopXdo() const;
  // Moves the pointer to the screen point and waits until the X server has it there.
  void MovePointer(int screenX, int screenY);
  void MeasureFrameRate();

  SessionOptions options_;
  std::filesystem::path work_, dataDir_, boxesFile_, counterFile_, picturesFile_;
  engine::FrameCounterView counter_;  // the program's frame counter, mapped once it is there
  engine::FrameCounterView pictures_;  // and its count of frames that drew the 3D view
  int display_ = -1;
  int screenPid_ = -1;
  int programPid_ = -1;
  int exitCode_ = -1;
  std::string windowId_;
  int originX_ = 0, originY_ = 0;
  int pointerX_ = -1, pointerY_ = -1;  // where the pointer is on the screen (none known: -1)
  double frameSeconds_ = 0.1;  // measured after the start
  // The session's xdotool reading steps from a pipe (-1: none running).
  mutable int xdoPid_ = -1, xdoIn_ = -1, xdoOut_ = -1;
  mutable std::string xdoRead_;
};

// Whether at least one of each interactable pair overlaps, and which (for messages).
struct Overlap {
  const UiBox* a;
  const UiBox* b;
};
// Pairs of interactable controls, and pairs of texts, that overlap by more than `tolerance`
// pixels each way (a box and what lies inside it excepted).
std::vector<Overlap> Overlaps(const UiBoxes& boxes, int tolerance = 1);
// Interactable controls and texts that an image drawn after them (not a part of the same control)
// covers by more than `tolerance` pixels each way: {control or text, cover}.
std::vector<Overlap> Covered(const UiBoxes& boxes, int tolerance = 1);
// Interactable controls that stick out of the nearest image they lie on (their panel) by more than
// `tolerance` pixels: {control, panel}.
std::vector<Overlap> OutOfPanel(const UiBoxes& boxes, int tolerance = 1);
// The boxes without the controls and texts that something drawn after them covers (see Covered):
// what a person can still see and reach, under an opened menu say.
UiBoxes Uncovered(const UiBoxes& boxes, int tolerance = 1);
// Boxes that are not wholly inside `window` (0, 0, width, height).
std::vector<const UiBox*> OutsideWindow(const UiBoxes& boxes, int width, int height);
std::string Describe(const UiBox& box);

}  // namespace person

// Starts a session in `name`; skips the test when the tools are missing, fails it when the program
// does not come up.
#define PERSON_SESSION_OR_SKIP(name, ...)                                   \
  if (const std::string why = ::person::PersonSession::Unavailable(); !why.empty()) \
    GTEST_SKIP() << why;                                                      \
  ::person::PersonSession name{__VA_ARGS__};                                  \
  {                                                                           \
    std::string startError;                                                   \
    ASSERT_TRUE(name.Start(startError)) << startError;                        \
  }
