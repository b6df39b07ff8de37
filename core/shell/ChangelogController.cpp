/*
 * Builds the changelog text from version records, opens the window when the version-updated event
 * arrives for a described version, and replaces the records by a loaded file. The start task first
 * puts the raw text in ChangelogJson, then parses it into m_verisons, then refreshes the window.
 * The event and the task share changelogData and may come in either order, so the text is built
 * anew from the current records whenever the window is filled.
 */
#include "core/shell/ChangelogController.h"

#include <optional>
#include <utility>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/LocalContent.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

// The pattern must contain "{0}": without it find gives npos and replace throws std::out_of_range.
// One occurrence is replaced, and the inserted value is not scanned again. "<b>{0}</b>" with "1.2"
// gives "<b>1.2</b>".
std::string Format(const char* pattern, const std::string& value) {
  std::string out(pattern);
  out.replace(out.find("{0}"), 3, value);
  return out;
}

}  // namespace

void ChangelogController::OnCreate() {
  engine::Handle<ChangelogController> self(this);
  versionHandler_ = engine::Delegate<void()>([self] {
    if (self.Exists()) self->Init();
  });
  // The delegate is kept in a member because OnDestroy has to hand the same one to Remove.
  FurnitureData::onVersionUpdated.Add(versionHandler_);
}

void ChangelogController::OnDestroy() { FurnitureData::onVersionUpdated.Remove(versionHandler_); }

void ChangelogController::OnStart() {
  if (updateChangelogAtStart) StartTask(UpdateChangelog());
}

void ChangelogController::Init() {
  if (HasVersionDescription(FurnitureData::BuildVersion)) Show();
}

// Versions match by exact text, so "1.2" does not find "1.2.0". The log line is written for both
// outcomes; its part after "::" is empty when nothing was found.
bool ChangelogController::HasVersionDescription(const std::string& version) const {
  const VersionData* found = nullptr;
  for (const VersionData& v : changelogData->m_verisons) {
    if (v.m_sVersion == version) {
      found = &v;
      break;
    }
  }
  const std::string typeName = found ? engine::TypeRegistry::Global().FullName<VersionData>() : std::string();
  engine::Log::Info("HasVersionDescription: " + version + "::" + typeName);
  return found != nullptr;
}

void ChangelogController::Show() {
  InitView();
  if (changelogView.Exists()) changelogView->Show();
}

void ChangelogController::InitView() {
  if (!changelogView.Exists()) return;
  changelogView->SetChangelog(CreateChangelogText());
  changelogView->SetCurrentVersion(FurnitureData::BuildVersion);
}

std::string ChangelogController::CreateChangelogText() const {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const std::string company = loader ? loader->CompanyName() : std::string();
  std::string text;
  const auto& versions = changelogData->m_verisons;
  // Records are stored oldest first, so walking backwards puts the newest version at the top.
  for (auto v = versions.rbegin(); v != versions.rend(); ++v) {
    text += Format("<b>{0}</b>", v->m_sVersion) + "\n";
    for (const SectionData& section : v->m_sections) {
      // A section naming a company is shown to that company alone. Without a loader the company is
      // empty, so just the sections for everyone pass, though each version's heading still
      // appears.
      if (!section.companyName.empty() && section.companyName != company) continue;
      text += Format("<b>  {0}</b>", section.m_sHeader) + "\n";
      for (const std::string& change : section.m_changes) text += Format("      - {0}", change) + "\n";
    }
    text += "\n";
  }
  return text;
}

engine::Task ChangelogController::UpdateChangelog() {
  const std::string address = HttpConfigController::ResourcesServerAddress() + "/" + changelogData->changelogUrl;
  co_await LoadChangelog(address);
  // A failed load leaves the text empty, and the records already in place stay in use.
  if (changelogData->ChangelogJson.empty()) co_return;
  // A text the JSON reader cannot parse ends this task with its error in the log.
  changelogData->DeserializeFromJSON(changelogData->ChangelogJson);
  if (!changelogView.Exists()) co_return;
  // The old text is dropped at once, but the new one is built here just for an open window; a
  // closed one gets it from InitView at the next Show.
  changelogView->ResetChangelog();
  if (changelogView->IsShown()) InitView();
}

engine::Task ChangelogController::LoadChangelog(std::string url) {
  // A content root that is a local folder: its file is read, arriving a frame later as a download.
  if (LocalContent::IsLocal(url)) {
    co_await engine::NextFrame();
    std::string error;
    std::optional<std::string> text = LocalContent::Read(url, kMaxChangelogBytes, error);
    if (!text) {
      engine::Log::Info("Fail to load changelog from URL " + url + " " + error);
      changelogData->ChangelogJson.clear();
    } else {
      changelogData->ChangelogJson = std::move(*text);
    }
    // The local branch ends here, so no web request is made for a folder path.
    co_return;
  }
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Info("Fail to load changelog from URL " + url + " " + request->Error());
    changelogData->ChangelogJson.clear();
  } else {
    changelogData->ChangelogJson = request->Text();
  }
}

}  // namespace DuduverudIzeriv
