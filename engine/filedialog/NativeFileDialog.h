#pragma once
// NativeFileDialog: the desktop's open, save and folder dialogs on GTK 3's native file chooser
// (the desktop's file-chooser portal where one runs, GTK's own dialog elsewhere).
//
// GTK is started only when a dialog is first asked for (the program's window is SDL's; a run that
// never asks never touches GTK), without letting it change the process locale: only its texts
// follow the person's language. Everything runs on the main thread: the dialog is shown without
// blocking and GTK's events are run from Pump(), which the program calls every frame, so the
// frames go on while the dialog is open. One dialog at a time; a second request is refused.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NativeFileDialog {
 public:
  enum class Kind { Open, Save, Folder };
  enum class Outcome { Chosen, Cancelled, Unavailable, Busy };
  struct Filter {
    std::string name;
    std::vector<std::string> patterns;  // "*.qzx"; matched without regard to case
  };
  struct Request {
    Kind kind = Kind::Open;
    std::string title;
    std::vector<Filter> filters;
    std::string suggestedName;  // the save dialog's file name
  };
  // Called once: from Pump() when the dialog closes, or before Show returns (Busy, Unavailable).
  using Done = std::function<void(Outcome, const std::string& path)>;

  NativeFileDialog() = delete;

  // Whether a dialog can be shown here; starts GTK the first time (false without a display).
  static bool Available();
  static void Show(const Request& request, Done done);
  static bool IsOpen();
  // Runs GTK's pending events (a bounded number) and hands a closed dialog's answer.
  static void Pump();
  // Closes an open dialog and drops its answer, and one not yet handed (the program is ending).
  static void Close();

  // The pattern matched without regard to case: "*.qzx" gives "*.[qQ][zZ][xX]".
  static std::string CaseFreePattern(const std::string& pattern);
  // The save dialog's path with the extension of the filter's first "*.ext" pattern added when
  // the chosen name has none and no file of the longer name exists; else the path as chosen.
  static std::string WithFilterExtension(const std::string& path, const std::vector<Filter>& filters);
};

}  // namespace engine
