#pragma once
// ChangelogController: replaces the built-in changelog by the downloaded one at start-up and
// opens the window when the program version changed and has a description.
// Lifecycle: OnCreate (version-updated event), OnStart (download), OnDestroy (leaves the event).

#include <cstddef>
#include <memory>
#include <string>

#include "core/shell/ChangelogData.h"
#include "core/shell/ChangelogView.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class ChangelogController : public engine::Component {
 public:
  std::shared_ptr<ChangelogData> changelogData = std::make_shared<ChangelogData>();
  engine::Handle<ChangelogView> changelogView;
  bool updateChangelogAtStart = true;
  // The largest changelog file read from a local content folder.
  static constexpr std::size_t kMaxChangelogBytes = 4 * 1024 * 1024;

  void Init();
  bool HasVersionDescription(const std::string& version) const;
  void Show();
  void InitView();
  std::string CreateChangelogText() const;
  engine::Task UpdateChangelog();
  engine::Task LoadChangelog(std::string url);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Delegate<void()> versionHandler_;
};

}  // namespace DuduverudIzeriv
