#pragma once
// The records of baked (pre-lit) plans: an openable scene (BakedPlan), the server's records of a
// finished bake, of the user's bake list and of a bake order, the platforms to bake for (written
// with their keys in declaration order), and the bake window's list model (BakedPlanModel).
// BakedPlanModel has no lifecycle steps of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

struct BakedPlan : engine::JsonRecord {
  std::string title;
  std::string name;  // without the platform suffix
  bool cloud = false;
  std::string bakeId;
  std::string pathPrefix;  // "http://" for server scenes, "file:///" for local files
  std::string path;
  std::string nameWithPlatform;
  engine::Handle<engine::Texture2D> texture;  // local files only; not written
  std::string textureUrl;
  bool isTamplate = false;
  bool templateProject = false;

  void Fields(engine::JsonFields& f) override {
    f("title", title);
    f("name", name);
    f("cloud", cloud);
    f("bakeId", bakeId);
    f("pathPrefix", pathPrefix);
    f("path", path);
    f("nameWithPlatform", nameWithPlatform);
    f("textureUrl", textureUrl);
    f("isTamplate", isTamplate);
    f("templateProject", templateProject);
  }
};

struct ComletedBakedPlanDto : engine::JsonRecord {
  std::string title, name, bakeId, path, nameWithoutPlatform;
  bool is_template = false;
  bool templateProject = false;

  void Fields(engine::JsonFields& f) override {
    f("title", title);
    f("name", name);
    f("bakeId", bakeId);
    f("path", path);
    f("nameWithoutPlatform", nameWithoutPlatform);
    f("is_template", is_template);
    f("templateProject", templateProject);
  }
};

struct BakedPlanInfo : engine::JsonRecord {
  std::string name, id, url, sceneUrl, customParameter;
  bool baked = false;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("id", id);
    f("url", url);
    f("sceneUrl", sceneUrl);
    f("customParameter", customParameter);
    f("baked", baked);
  }
};

struct BakedPlanPermissionResult : engine::JsonRecord {
  std::string sceneName, id;
  std::int32_t status = 0;

  void Fields(engine::JsonFields& f) override {
    f("sceneName", sceneName);
    f("id", id);
    f("status", status);
  }
};

struct BakedPlatfoms : engine::JsonRecord {
  bool windows = false, ios = false, android = false, web = false;

  void Fields(engine::JsonFields& f) override {
    f("windows", windows);
    f("ios", ios);
    f("android", android);
    f("web", web);
  }
};

class BakedPlanModel : public engine::Component {
 public:
  std::optional<std::vector<BakedPlanInfo>> bakedScenes;  // the last list reply
  std::optional<BakedPlatfoms> bakedPlatfoms;
  std::string BakedPlatformsJson;

  BakedPlatfoms& Platforms();
  void SetBakedPlansId();
  const BakedPlanInfo* GetPlanWithId(const std::string& id) const;
  const BakedPlanInfo* GetPlanWithName(const std::string& name) const;
  std::string GetIdForPlan(const std::string& name) const;
  bool IsProjectInList(const std::string& name) const { return GetPlanWithName(name) != nullptr; }
  bool IsProjectBaked(const std::string& name) const;
  // Note the order: windows, android, ios, web.
  void SetBakedPlatforms(bool windows, bool android, bool ios, bool web);
};

// The build's platform word as baked scene names and the server use it ("web" for the web build).
std::string BakedPlatformWord();
// `name` without the first "_" + platform word.
std::string GetNameWhioutPlatform(const std::string& name);
// `file`, every "web" read as "webgl", contains the build's platform word (case-sensitive).
bool IsSupportedPlatform(const std::string& file);

}  // namespace DuduverudIzeriv
