/*
 * Reads filter texts into named pattern lists and carries a file request through to a path.
 * ChooseFileOrTypePath starts the dialog and returns; its callback later passes on the chosen
 * path, explains a busy dialog in a toast, or falls back to a prompt where the path is typed.
 */
#include "core/base/FileDialogs.h"

#include "core/base/UtilsFiles.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The parts are views into the caller's text, which has to outlive them. Empty parts are kept, so
// an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char by) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = s.find(by);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

std::vector<std::string> Patterns(std::string_view text) {
  std::vector<std::string> patterns;
  for (std::string_view p : Split(text, ';')) {
    p = Trim(p);
    if (p.empty()) continue;
    if (p.find('*') == std::string_view::npos) {
      std::string made = "*";
      if (p.front() != '.') made += '.';
      made += p;
      patterns.push_back(std::move(made));
    } else {
      patterns.emplace_back(p);
    }
  }
  return patterns;
}

}  // namespace

std::vector<FileDialogFilter> ParseFileDialogFilter(std::string_view filter) {
  std::vector<FileDialogFilter> filters;
  const std::vector<std::string_view> parts = Split(filter, '|');
  // For "Images|*.png;jpg|qzx" the first step makes "Images" with "*.png" and "*.jpg". The second
  // finds "qzx" without a partner, takes it as the patterns and names the filter "*.qzx".
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    const bool paired = i + 1 < parts.size();
    const std::string_view name = paired ? Trim(parts[i]) : std::string_view();
    std::vector<std::string> patterns = Patterns(paired ? parts[i + 1] : parts[i]);
    if (patterns.empty()) continue;
    // Braced initializers are evaluated left to right, so the first pattern is copied as the name
    // before the list is moved away.
    filters.push_back({name.empty() ? patterns.front() : std::string(name), std::move(patterns)});
  }
  return filters;
}

bool ToastWhenNoFileDialog(const FileDialogAnswer& answer) {
  switch (answer.result) {
    case FileDialogResult::Unavailable:
      engine::ui::DialogManager::ShowToast(kFileDialogUnavailableText, engine::ui::kToastLongSeconds);
      return true;
    case FileDialogResult::Busy:
      engine::ui::DialogManager::ShowToast(kFileDialogBusyText);
      return true;
    case FileDialogResult::Chosen:
    case FileDialogResult::Cancelled:
      break;
  }
  return false;
}

void ChooseFileOrTypePath(FileDialogKind kind, std::string_view title, std::string_view filter, std::string hint,
                          std::string button, std::function<void(const std::string&)> take) {
  // The answer may come after this function has returned, so the callback owns its texts; the
  // views passed in may be gone by then.
  FileDialogCallback answered = [title = std::string(title), hint = std::move(hint), button = std::move(button),
                                 take = std::move(take)](const FileDialogAnswer& answer) {
    if (answer.Chosen()) {
      if (take) take(answer.path);
      return;
    }
    // Besides a busy dialog, a cancel ends here in silence, and so does a chosen result with an
    // empty path.
    if (answer.result != FileDialogResult::Unavailable) {
      ToastWhenNoFileDialog(answer);
      return;
    }
    // The prompt gets its own copy of `take`, since the person may answer after this callback has
    // ended.
    engine::ui::DialogManager::ShowPrompt(
        title, "", hint, button,
        [take](const std::string& typed) {
          if (take) take(typed);
        },
        "Отмена");
  };
  if (kind == FileDialogKind::Folder)
    UtilsFiles::OpenFolderDialog(title, std::move(answered));
  else
    UtilsFiles::OpenFileDialog(title, filter, kind == FileDialogKind::Save, std::move(answered));
}

}  // namespace DuduverudIzeriv
