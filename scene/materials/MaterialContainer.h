#pragma once
// MaterialContainer: the editable description of one surface's material (colour with
// transparency, metallic, smoothness, emission, texture with tiling, offset, mirroring and
// rotation) kept in step with the live engine material it drives, with its JSON form. Setters
// can pass a change on to related containers and materials, raise onChanged and set Changed.
// The container owns neither the material nor the related containers. Held by handle; main
// thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/TextureContainer.h"
#include "core/base/MaterialSettings.h"
#include "core/undo/ISerializer.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "scene/records/MaterialContainerData.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

// The values of a material parameters preset that a container takes.
struct MaterialParamsValues {
  engine::Color albedoColor;
  engine::Color emissionColor;
  float metallic = 0;
  float smoothness = 0;
};

class MaterialContainer : public engine::Object, public Serialization::MaterialContainerData, public ISerializer {
 public:
  MaterialContainer();
  explicit MaterialContainer(engine::Material* mat);
  MaterialContainer(const MaterialContainer& other) = default;
  // Copies the saved fields and the references; the identity stays.
  MaterialContainer& operator=(const MaterialContainer& other);

  /* SAVED FIELDS: those of MaterialContainerData; the material goes into a record as reference 0 */
  engine::Handle<engine::Material> material;

  /* NOT SAVED */
  std::function<void(engine::Texture*)> onUpdateTexture;
  engine::Event<MaterialContainer*, bool> onChanged;
  bool m_bLockModification = false;
  engine::Handle<TextureContainer> textureContainer;
  bool Changed = false;
  std::vector<engine::Handle<MaterialContainer>> relatedMateialsContainer;
  std::vector<engine::Handle<engine::Material>> relatedMaterials;

  /* WRAPPING */
  // Takes the material and reads its values; asks for the default texture when it has none.
  void SetMaterial(engine::Material* mat);

  /* SETTERS: `apply` passes the change on to the related containers */
  void SetColor(const engine::Color& color, bool apply);
  void SetTransparent(float val, bool apply);
  // Ignored when below 0 or when the material lacks the property.
  void SetMetallic(float val, bool apply);
  void SetSmoothness(float val, bool apply);
  void SetEmission(const engine::Color& color, bool apply);
  void SetTextureScale(const engine::Vector2& scale, bool apply);
  void SetTextureOffset(const engine::Vector2& offset, bool apply);
  void FlipTextureX(bool apply);
  void FlipTextureY(bool apply);
  void SetAngle(float val, bool apply);
  void SetTexure(engine::Texture* texture, bool apply);
  // An entry with a loading error is taken as current and otherwise ignored; none clears the
  // texture and whitens the colour.
  void SetTextureContainer(TextureContainer* entry, bool applyToRelatedMaterials);
  void SetLoadedTextureContainer(TextureContainer* entry) { SetTextureContainer(entry, false); }
  void SetMaterialPreset(const MaterialParamsValues& preset);

  /* QUERIES */
  bool HaveMetallic() const;
  bool HaveGlossiness() const;
  bool HaveRotation() const;
  bool HaveEmission() const;
  bool HaveTransparency() const { return false; }
  engine::Color GetEmissionColor() const;
  bool HaveRelatedMaterials() const { return !relatedMateialsContainer.empty(); }
  int RelatedMaterialsContainersCount() const { return static_cast<int>(relatedMateialsContainer.size()); }
  std::vector<engine::Material*> RelatedMaterials() const;
  std::vector<engine::Handle<MaterialContainer>>& GetRelatedMaterials() { return relatedMateialsContainer; }
  TextureContainer* GetTextureContainer() const { return textureContainer.Get(); }
  // The texture entry's price factor; 1 without an entry.
  float Price() const {
    const TextureContainer* entry = textureContainer.Get();
    return entry ? entry->Price() : 1.0f;
  }

  /* RELATED LISTS */
  void AddRelatedMaterials(const std::vector<MaterialContainer*>& containers);
  void AddRelatedMaterials(MaterialContainer* container);
  void ClearRelatedMaterials() { relatedMateialsContainer.clear(); }
  void SetRelatedMaterials(const std::vector<engine::Handle<engine::Material>>& list) { relatedMaterials = list; }
  void AddRelatedMaterial(engine::Material* mat);
  void RemoveAllRelatedMaterials();

  /* COPY AND RESTORE */
  void CopyMaterial(const MaterialContainer& other) { material = other.material; }
  // Colour, mirroring, angle, surface values and the empty-texture flag through the setters; not
  // the texture entry or URL.
  void CopyProperties(const Serialization::MaterialContainerData& other);
  // Under the lock flag: the properties, then the texture at the stored URL.
  void Deserialize(const Serialization::MaterialContainerData* stored);
  void SetProperties(const Serialization::MaterialContainerData& other, bool useTexture);
  void FromJson(const std::string& json, bool useTexture);
  void InitAfterDeserialize();
  void InitMaterialWithProperties();

  /* ISerializer */
  const std::string& CurrentProperties() const override { return currentProperties_; }
  void SetCurrentProperties(std::string properties) override { currentProperties_ = std::move(properties); }
  std::string ToJson() override;
  // Empty text changes nothing; broken JSON throws engine::JsonError and changes nothing.
  void FromJson(const std::string& text) override;

  static void SetMaterialTransparent(engine::Material& m);
  static void SetMaterialNotTransparent(engine::Material& m);
  // Sets a float property only when the value is not below 0 and the material has it.
  static void SetMaterialParameter(engine::Material* m, const char* name, float value);

 private:
  void RaiseChanged();
  // Asks the texture loader for `url` (only addresses relative to the content server).
  void RequestTexture(const std::string& url);
  void ApplyTiling();
  void ApplySmoothnessCorrection();

  std::string currentProperties_;
};

}  // namespace DuduverudIzeriv
