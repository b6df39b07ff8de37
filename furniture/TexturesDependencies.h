#pragma once
// TexturesDependencies: the pictures a furniture model names and where each one goes: a property
// of one of the model's materials, a texture preset of its furniture's material presets, or a
// milling preset. Models arrive without their pictures; the component asks the texture loader
// for each one under "Furniture/<texture folder>/" and puts it in place when it arrives. The
// lists come with the model and are only read.
// Lifecycle: OnCreate takes the furniture component of the object and links the records to
// their owners; OnEnable starts the load unless one has started. A load waits one frame first;
// loads asked for before it runs are one load. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/TextureSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;
class TextureContainer;
class TexturesDependencies;
class TexturesLoader;

class TexturesDependencies : public engine::Component {
 public:
  struct TextureName {
    std::string name;
    std::string nameWithExtension;  // the file name
    TextureName() = default;
    TextureName(std::string name, std::string nwExt) : name(std::move(name)), nameWithExtension(std::move(nwExt)) {}
  };
  // A picture for one property of one of the model's materials.
  struct MaterialDependency {
    int textureId = -1;  // index into texturesNames
    engine::Handle<engine::Material> targetMaterial;
    std::string materialProperty;  // "_MainTex", "_MetallicGlossMap", "_OcclusionMap", ...
    // Puts the container's picture into the target material's property.
    void SetLoadedTexture(const TextureContainer& tc) const;
  };
  struct MaterialPresetDependency;
  // A picture for texture preset `tpId` of the parent's material preset.
  struct TexturePresetDependency {
    int tpId = 0;
    int textureId = -1;
    MaterialPresetDependency* parent = nullptr;
    void Initialize(MaterialPresetDependency* owner) { parent = owner; }
    // The preset takes the picture (named after the preset's texture name when it has one) and
    // the furniture is told; the entry is assigned to the furniture's object.
    void SetLoadedTexture(TextureContainer& tc) const;
  };
  struct MaterialPresetDependency {
    int mpId = 0;  // index of the furniture's material preset
    std::vector<TexturePresetDependency> texturesDependencies;
    TexturesDependencies* parentTD = nullptr;
    TexturesDependencies* ParentTD() const { return parentTD; }
    void Initialize(TexturesDependencies* owner);
  };
  // A picture for milling preset `pressetId` of the furniture.
  struct MillingDependency {
    int pressetId = 0;
    int textureId = -1;
    engine::Handle<FurnitureController> fc;
    void Initialize(FurnitureController* controller);
    // The preset takes the picture, clamped at its edges; the entry is assigned to the
    // furniture's object.
    void SetLoadedTexture(TextureContainer& tc) const;
  };

  std::vector<TextureName> texturesNames;
  std::vector<MaterialDependency> materialDependencies;
  std::vector<MaterialPresetDependency> presetDependencies;
  std::vector<MillingDependency> millingDependencies;
  // The furniture component of the same object, taken at creation.
  engine::Handle<FurnitureController> furnController;
  // The texture folder in place of the catalog item's when set.
  std::string texturesPath;
  // A load has started; it stays on.
  bool loading = false;
  TextureSettings defaultTextureSettings{true, true, true};

  TexturesDependencies() = default;
  // A copy takes the lists and the folder, linked to itself; it has not loaded.
  TexturesDependencies(const TexturesDependencies& other);

  bool HaveTextures() const { return !texturesNames.empty(); }
  FurnitureController* FurnController() const { return furnController.Get(); }
  // Takes `path` as the texture folder and loads every picture.
  void LoadFromPath(const std::string& path);
  void ForceLoad();
  // The material pictures again, each forced onto the furniture; then the preset pictures.
  void UpdateMaterials();
  // Material property to picture name, for the material dependencies that name a picture.
  std::map<std::string, std::string> GetMaterialsNamesAndTexturesNames() const;
  bool HaveOcclusionMap() const;
  // The index of the first picture named `name`; -1 when none.
  int GetTextureId(const std::string& name) const;
  // The picture at `id`; null outside the list.
  const TextureName* GetTextureName(int id) const;
  // "Furniture/" + folder + "/" + name. Without a furniture component on a placed object and
  // without a folder of its own the component destroys itself and answers "". The folder is the
  // own one, else the item's folder, else the item's texture path, else the object's name without
  // "(Clone)" unless the object is a part of a complex object whose furniture has a catalog item.
  std::string GetTexturePath(const std::string& name);
  // The placed object belongs to a complex object whose furniture component has a catalog item.
  static bool PartOfCatalogComplex(FurnitureController* fc);
  // A name containing "tga" becomes its part before the first "." followed by ".png".
  static std::string RemoveTga(const std::string& texture);
  // A picture into `propertyName` of every material under the object named `materialName`.
  void SetTexture(engine::Texture* texture, const std::string& materialName, const std::string& propertyName);
  void Clear();
  // The three load passes; `tl` is the texture loader.
  void LoadMaterials(TexturesLoader& tl);
  void LoadPresets(TexturesLoader& tl);
  void LoadMilling(TexturesLoader& tl);
  // The picture into `propertyName` of every other material under the object whose name
  // matches, unless `fc` keeps a saved choice for that material.
  void CheckMaterialProperty(const engine::Material* targetMaterial, engine::Texture* texture,
                             const std::string& materialName, const std::string& propertyName,
                             FurnitureController* fc);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LinkRecords();
  void StartLoad();
  void RequestMaterials(TexturesLoader& tl, bool forced);
  static engine::Task Load(engine::Handle<TexturesDependencies> self);
  // A load is waiting for its frame.
  bool loadQueued_ = false;
};

}  // namespace DuduverudIzeriv
