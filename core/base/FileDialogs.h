#pragma once
// The desktop's open, save and folder dialogs as the program asks for them: a request (its kind,
// title, filters and a suggested file name) and an answer that comes later, on the main thread,
// while the frames go on. The dialog itself is the seam IFileDialogs, handed by the program's file
// dialog host (GTK's native file chooser); without it every request is answered "unavailable".
//
// Filters are written as "Name|*.a;*.b|Other|*.c": pairs of a shown name and its patterns. A last
// element without its pair, or a bare "qzx", is taken as the patterns of a filter of that name.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace DuduverudIzeriv {

struct FileDialogFilter {
  std::string name;
  std::vector<std::string> patterns;  // "*.qzx", "*.xls"
  bool operator==(const FileDialogFilter&) const = default;
};

enum class FileDialogKind { Open, Save, Folder };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::vector<FileDialogFilter> filters;
  std::string suggestedName;  // the save dialog's file name, "" for none
};

enum class FileDialogResult {
  Chosen,       // `path` is the file or folder chosen
  Cancelled,    // the person closed the dialog without choosing
  Unavailable,  // no dialog can be shown here (no display, no toolkit, no host)
  Busy,         // another dialog is open: this request was refused, not queued
};

struct FileDialogAnswer {
  FileDialogResult result = FileDialogResult::Unavailable;
  std::string path;
  bool Chosen() const { return result == FileDialogResult::Chosen && !path.empty(); }
};

using FileDialogCallback = std::function<void(const FileDialogAnswer&)>;

// The filters of a filter text; empty patterns and names are dropped, a pattern without a "*" is
// made one ("qzx" and ".qzx" become "*.qzx").
std::vector<FileDialogFilter> ParseFileDialogFilter(std::string_view filter);

// The texts a person is shown when no dialog came up.
inline constexpr const char* kFileDialogUnavailableText = "Окно выбора файла недоступно";
inline constexpr const char* kFileDialogBusyText = "Окно выбора файла уже открыто";

// Tells the person in a toast why no dialog came up (unavailable or busy); a choice or a cancel
// shows nothing. True when a toast was shown.
bool ToastWhenNoFileDialog(const FileDialogAnswer& answer);

// The desktop's open dialog (kind Open, with the filter text) or folder dialog (kind Folder) for a
// file the person picks; where no dialog can open, the prompt titled the same that asks for the
// path to be typed (`hint` in its field, `button` to take it, "Отмена"). `take` gets the path
// chosen or typed; a cancel calls nothing, a busy dialog is told in a toast and calls nothing.
void ChooseFileOrTypePath(FileDialogKind kind, std::string_view title, std::string_view filter, std::string hint,
                          std::string button, std::function<void(const std::string& path)> take);

class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  // Shows the dialog. `answer` is called exactly once on the main thread: later when the dialog
  // closes, or before Show returns with Busy (a dialog is open) or Unavailable.
  virtual void Show(const FileDialogRequest& request, FileDialogCallback answer) = 0;
  // Whether a dialog is open now.
  virtual bool IsOpen() const = 0;
};

}  // namespace DuduverudIzeriv
