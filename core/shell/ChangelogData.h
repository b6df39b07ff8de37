#pragma once
// ChangelogData: the version descriptions of the program (oldest first) and the JSON records of
// the changelog file.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct SectionData : engine::JsonRecord {
  std::string m_sHeader;
  std::string companyName;  // empty: for every company
  std::vector<std::string> m_changes;

  void Fields(engine::JsonFields& f) override {
    f("m_sHeader", m_sHeader);
    f("companyName", companyName);
    f("m_changes", m_changes);
  }
};

struct VersionData : engine::JsonRecord {
  std::string m_sVersion = "0.0.0.85";
  std::vector<SectionData> m_sections;

  void Fields(engine::JsonFields& f) override {
    f("m_sVersion", m_sVersion);
    f("m_sections", m_sections);
  }
};

// The root of the changelog file.
struct MainArr : engine::JsonRecord {
  std::vector<VersionData> m_verisons;

  void Fields(engine::JsonFields& f) override { f("m_verisons", m_verisons); }
};

class ChangelogData : public engine::JsonRecord {
 public:
  std::string changelogUrl;  // relative to the resources folder
  std::vector<VersionData> m_verisons;
  // The last downloaded changelog text; empty after a failed download.
  std::string ChangelogJson;

  void Fields(engine::JsonFields& f) override {
    f("changelogUrl", changelogUrl);
    f("m_verisons", m_verisons);
  }

  // The whole record as JSON; also logged.
  std::string SerializeToJSON();
  // Replaces the list by the file's records, the first of each version winning; empty text
  // changes nothing; text that is not a JSON object throws engine::JsonError.
  void DeserializeFromJSON(std::string_view value);
  // Writes SerializeToJSON() to "Json/Changelog.json" under the working folder.
  bool SaveToJsonFile();
};

}  // namespace DuduverudIzeriv
