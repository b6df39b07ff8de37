#pragma once
// PlanObjectsSaver: single room objects (a composed kitchen, a complex object) kept as named
// entries to be placed into a plan again: the object's wrapper JSON, a screenshot icon and the
// list of names with their category. PlanObjectsPlayerPrefsSaver keeps them in the settings
// store under "PObjsSaver_names", "PObjsSaver_data_<name>" and "PObjsSaver_icon_<name>".
// Wardrobes are not kept here: no entry of type CupboardConstructor is written. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

class BoxArea;
class RoomObject;

enum class SavedObjectCategory : std::int32_t { Cupboard = 0, RoomObject = 1, ComplexObject = 2, Kitchen = 3 };

class PlanObjectsSaver : public engine::JsonRecord {
 public:
  enum class ConstructorType : std::int32_t { CupboardConstructor = 0, PlanConstructor = 1 };

  struct SerializedName : engine::JsonRecord {
    std::string m_name;
    SavedObjectCategory m_category = SavedObjectCategory::Cupboard;
    ConstructorType m_constructor = ConstructorType::CupboardConstructor;

    SerializedName() = default;
    SerializedName(std::string name, SavedObjectCategory category, ConstructorType constructor)
        : m_name(std::move(name)), m_category(category), m_constructor(constructor) {}
    void Fields(engine::JsonFields& f) override {
      f("m_name", m_name);
      f("m_category", m_category);
      f("m_constructor", m_constructor);
    }
  };

  using ObjectCallback = std::function<void(RoomObject*)>;
  using IconCallback = std::function<void(engine::Texture2D*)>;

  PlanObjectsSaver() = default;
  PlanObjectsSaver(const PlanObjectsSaver&) = delete;
  PlanObjectsSaver& operator=(const PlanObjectsSaver&) = delete;
  ~PlanObjectsSaver() override;

  void Fields(engine::JsonFields& f) override { f("m_namesList", m_namesList); }

  std::vector<SerializedName> Names() const { return m_namesList; }
  bool ContainsName(const std::string& name) const;
  // Nothing for an empty (or over-long) name or an object that writes no JSON; an entry of the
  // same name is replaced in place.
  void SaveObject(const std::string& name, SavedObjectCategory category, RoomObject* ro,
                  std::span<const std::uint8_t> screenshotData);
  // The room object rebuilt from the wrapper JSON in the area; null when it is none.
  RoomObject* DeserializeObjectData(const std::string& name, const std::string& jsonData, BoxArea* area);
  // Decodes the image bytes into the cached icon of the name; nothing for no bytes.
  void ReplaceIconInCache(const std::string& name, std::span<const std::uint8_t> data);
  // Caches `tex` (owned from now on), destroying the icon cached before; nothing for null.
  void ReplaceIconInCache(const std::string& name, engine::Texture2D* tex);
  // Calls back with the cached icon; does nothing when the name has none in the cache.
  void GetTextureFromCacheOrLoadRequest(const std::string& name, const IconCallback& loadCallback);

  virtual void LoadNames() {}
  virtual void OnSaveObject(const SerializedName& serName, const std::string& jsonData, const std::string& iconData) {
    (void)serName, (void)jsonData, (void)iconData;
  }
  virtual void LoadObjectRequest(const std::string& name, BoxArea* area, const ObjectCallback& loadCallback) {
    (void)name, (void)area, (void)loadCallback;
  }
  virtual void OnLoadIconRequest(const std::string& name, const IconCallback& loadCallback) {
    (void)name, (void)loadCallback;
  }

 protected:
  std::vector<SerializedName> m_namesList;
  std::map<std::string, engine::Handle<engine::Texture2D>> m_dicTexturesCache;
};

class PlanObjectsPlayerPrefsSaver : public PlanObjectsSaver {
 public:
  static constexpr const char* PP_PREFIX = "PObjsSaver";
  static constexpr const char* NAMES_PREFIX = "_names";
  static constexpr const char* DATA_PREFIX = "_data_";
  static constexpr const char* ICON_PREFIX = "_icon_";

  static std::string NamesKey() { return std::string(PP_PREFIX) + NAMES_PREFIX; }
  static std::string DataKey(const std::string& name) { return std::string(PP_PREFIX) + DATA_PREFIX + name; }
  static std::string IconKey(const std::string& name) { return std::string(PP_PREFIX) + ICON_PREFIX + name; }

  // A stored list that does not read is logged and leaves the list as it was.
  void LoadNames() override;
  void SaveNames();
  void OnSaveObject(const SerializedName& serName, const std::string& jsonData, const std::string& iconData) override;
  void LoadObjectRequest(const std::string& name, BoxArea* area, const ObjectCallback& loadCallback) override;
  void OnLoadIconRequest(const std::string& name, const IconCallback& loadCallback) override;
};

}  // namespace DuduverudIzeriv
