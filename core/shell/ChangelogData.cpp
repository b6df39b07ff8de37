/*
 * Turns the changelog records into JSON and back, logging the text on the way out and dropping
 * repeated versions on the way in.
 */
#include "core/shell/ChangelogData.h"

#include <set>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

std::string ChangelogData::SerializeToJSON() {
  std::string json = engine::JsonUtility::ToJson(*this);
  engine::Log::Info(json);
  return json;
}

void ChangelogData::DeserializeFromJSON(std::string_view value) {
  if (value.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
  // Parsing goes into a separate record, so a parse error leaves m_verisons as it was.
  const MainArr parsed = engine::JsonUtility::FromJson<MainArr>(value);
  std::vector<VersionData> versions;
  // Versions 1.0, 1.1, 1.0 give two records; the second 1.0 is skipped.
  std::set<std::string> seen;
  for (const VersionData& version : parsed.m_verisons)
    if (seen.insert(version.m_sVersion).second) versions.push_back(version);
  m_verisons = std::move(versions);
}

bool ChangelogData::SaveToJsonFile() { return engine::WriteTextFile("Json/Changelog.json", SerializeToJSON()); }

}  // namespace DuduverudIzeriv
