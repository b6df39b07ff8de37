/*
 * Holds the lookups over a model's list of baked scenes and the naming rules that tie bundle files
 * to the running platform. Lookups scan in list order, return the first match, and treat a missing
 * list like an empty one.
 */
#include "projects/BakedPlanRecords.h"

#include "core/utils/UtilsUrls.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {

namespace {

// Resumes behind the inserted text; otherwise replacing "web" with "webgl" would find its own
// output forever.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string BakedPlatformWord() {
  const std::string word = UtilsUrls::GetPlatformName();
  return word == "webgl" ? "web" : word;
}

std::string GetNameWhioutPlatform(const std::string& name) {
  return UtilsUrls::RemovePattern(name, "_" + UtilsUrls::GetPlatformName());
}

// File names may say "web" where the platform name is "webgl": "Plan_web" becomes "Plan_webgl" and
// matches, while "Plan_webgl" becomes "Plan_webglgl", which still contains it.
bool IsSupportedPlatform(const std::string& file) {
  return ReplaceAll(file, "web", "webgl").find(UtilsUrls::GetPlatformName()) != std::string::npos;
}

BakedPlatfoms& BakedPlanModel::Platforms() {
  if (!bakedPlatfoms) bakedPlatfoms.emplace();
  return *bakedPlatfoms;
}

// Entries without an id take their name, so GetPlanWithId finds them only after this has run.
void BakedPlanModel::SetBakedPlansId() {
  if (!bakedScenes) return;
  for (BakedPlanInfo& info : *bakedScenes)
    if (info.id.empty()) info.id = info.name;
}

const BakedPlanInfo* BakedPlanModel::GetPlanWithId(const std::string& id) const {
  if (!bakedScenes) return nullptr;
  for (const BakedPlanInfo& info : *bakedScenes)
    if (info.id == id) return &info;
  return nullptr;
}

const BakedPlanInfo* BakedPlanModel::GetPlanWithName(const std::string& name) const {
  if (!bakedScenes) return nullptr;
  for (const BakedPlanInfo& info : *bakedScenes)
    if (info.name == name) return &info;
  return nullptr;
}

// An empty result means an unknown name or an entry with no id yet.
std::string BakedPlanModel::GetIdForPlan(const std::string& name) const {
  const BakedPlanInfo* info = GetPlanWithName(name);
  return info ? info->id : std::string();
}

bool BakedPlanModel::IsProjectBaked(const std::string& name) const {
  const BakedPlanInfo* info = GetPlanWithName(name);
  return info && info->baked;
}

void BakedPlanModel::SetBakedPlatforms(bool windows, bool android, bool ios, bool web) {
  BakedPlatfoms& platforms = Platforms();
  platforms.windows = windows;
  platforms.android = android;
  platforms.ios = ios;
  platforms.web = web;
  // Keeps the JSON text in step with the flags; changes made through Platforms() alone do not
  // reach it.
  BakedPlatformsJson = engine::JsonUtility::ToJson(platforms);
}

}  // namespace DuduverudIzeriv
