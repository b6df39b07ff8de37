/*
 * Turns the program's file requests into native chooser requests, and the chooser's outcomes back
 * into the program's results. The component publishes itself through Provider<IFileDialogs> when
 * created. Show hands the chooser a request with the asker's callback inside it, and OnUpdate
 * pumps the chooser's events every frame so that the answer can arrive.
 */
#include "core/app/FileDialogHost.h"

#include <utility>

#include "core/base/Provider.h"
#include "engine/filedialog/NativeFileDialog.h"
#include "engine/gfx/Desktop.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

namespace {

engine::NativeFileDialog::Kind KindOf(FileDialogKind kind) {
  switch (kind) {
    case FileDialogKind::Save:
      return engine::NativeFileDialog::Kind::Save;
    case FileDialogKind::Folder:
      return engine::NativeFileDialog::Kind::Folder;
    case FileDialogKind::Open:
      break;
  }
  // Reached by Open and also by a value outside the enum, so an unknown kind opens a file for
  // reading the choice.
  return engine::NativeFileDialog::Kind::Open;
}

FileDialogResult ResultOf(engine::NativeFileDialog::Outcome outcome) {
  switch (outcome) {
    case engine::NativeFileDialog::Outcome::Chosen:
      return FileDialogResult::Chosen;
    case engine::NativeFileDialog::Outcome::Cancelled:
      return FileDialogResult::Cancelled;
    case engine::NativeFileDialog::Outcome::Busy:
      return FileDialogResult::Busy;
    case engine::NativeFileDialog::Outcome::Unavailable:
      break;
  }
  return FileDialogResult::Unavailable;
}

}  // namespace

void FileDialogHost::OnCreate() {
  const engine::Handle<FileDialogHost> self(this);
  // The provider gets a function that asks the handle at each lookup, not a stored raw pointer.
  Provider<IFileDialogs>::Set([self]() -> IFileDialogs* { return self.Get(); });
}

void FileDialogHost::OnDestroy() {
  engine::NativeFileDialog::Close();
  // Cleared only while the provider still answers with this host, so one registered later keeps
  // its place.
  if (Provider<IFileDialogs>::Get() == this) Provider<IFileDialogs>::Set({});
}

void FileDialogHost::OnUpdate() { engine::NativeFileDialog::Pump(); }

bool FileDialogHost::IsOpen() const { return engine::NativeFileDialog::IsOpen(); }

void FileDialogHost::Show(const FileDialogRequest& request, FileDialogCallback answer) {
  // A run without a window (headless, or a test inside the process) shows nobody a dialog.
  if (!engine::Desktop::WindowOpen()) {
    // Runs before Show returns, so an asker must be ready for its callback inside the call.
    if (answer) answer({FileDialogResult::Unavailable, {}});
    return;
  }
  engine::NativeFileDialog::Request native;
  native.kind = KindOf(request.kind);
  native.title = request.title;
  native.suggestedName = request.suggestedName;
  for (const FileDialogFilter& f : request.filters) native.filters.push_back({f.name, f.patterns});
  engine::NativeFileDialog::Show(native, [answer = std::move(answer)](engine::NativeFileDialog::Outcome outcome,
                                                                      const std::string& path) {
    // Only Chosen carries a path; the other outcomes give an empty string.
    if (answer) answer({ResultOf(outcome), outcome == engine::NativeFileDialog::Outcome::Chosen ? path : std::string()});
  });
}

}  // namespace DuduverudIzeriv
