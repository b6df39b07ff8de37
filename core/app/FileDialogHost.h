#pragma once
// FileDialogHost: the program's file dialogs (IFileDialogs) on the desktop's native file chooser
// (engine::NativeFileDialog). It runs the chooser's events every frame, so the dialog answers
// while the 3D view goes on drawing, and hands the answer to the asker on the main thread. One
// dialog at a time: a request while one is open is answered Busy. Without the program's window
// (a headless run) or without a display the toolkit does not start and every request is answered
// Unavailable. Lifecycle: hands the seam when
// created, closes an open dialog (its answer dropped) and takes the seam back when destroyed.

#include "core/base/FileDialogs.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FileDialogHost : public engine::Component, public IFileDialogs {
 public:
  void Show(const FileDialogRequest& request, FileDialogCallback answer) override;
  bool IsOpen() const override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
