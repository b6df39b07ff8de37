#pragma once
// StubFileDialogs: the file dialog seam for tests. It records every request (kind, title,
// filters, suggested name) and answers with the path set beforehand, Cancelled when none is set,
// or the result set; with `answerLater` the answer waits for Answer(). Handed while it lives.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/FileDialogs.h"
#include "core/base/Provider.h"

namespace testsupport {

class StubFileDialogs : public DuduverudIzeriv::IFileDialogs {
 public:
  StubFileDialogs() {
    DuduverudIzeriv::Provider<DuduverudIzeriv::IFileDialogs>::Set(
        [this]() -> DuduverudIzeriv::IFileDialogs* { return this; });
  }
  ~StubFileDialogs() override { DuduverudIzeriv::Provider<DuduverudIzeriv::IFileDialogs>::Set({}); }
  StubFileDialogs(const StubFileDialogs&) = delete;
  StubFileDialogs& operator=(const StubFileDialogs&) = delete;

  // The next answers: a chosen path, a cancel, or another result.
  void Choose(std::string path) { answer = {DuduverudIzeriv::FileDialogResult::Chosen, std::move(path)}; }
  void Cancel() { answer = {DuduverudIzeriv::FileDialogResult::Cancelled, {}}; }
  void Refuse(DuduverudIzeriv::FileDialogResult result) { answer = {result, {}}; }

  void Show(const DuduverudIzeriv::FileDialogRequest& request, DuduverudIzeriv::FileDialogCallback done) override {
    requests.push_back(request);
    if (answerLater) {
      pending = std::move(done);
      return;
    }
    if (done) done(answer);
  }
  bool IsOpen() const override { return static_cast<bool>(pending); }
  // Answers the request kept by `answerLater`.
  void Answer() {
    DuduverudIzeriv::FileDialogCallback done = std::exchange(pending, nullptr);
    if (done) done(answer);
  }

  const DuduverudIzeriv::FileDialogRequest& Last() const { return requests.back(); }

  std::vector<DuduverudIzeriv::FileDialogRequest> requests;
  DuduverudIzeriv::FileDialogAnswer answer{DuduverudIzeriv::FileDialogResult::Cancelled, {}};
  bool answerLater = false;
  DuduverudIzeriv::FileDialogCallback pending;
};

}  // namespace testsupport
