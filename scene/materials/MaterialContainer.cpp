/*
 * Keeps a serializable record of one material's look and pushes edits of it to the live material.
 * A typical setter writes the material, then the record, then related containers, and ends by
 * raising onChanged and setting Changed. Restoring runs through the same setters, so it also marks
 * the container Changed. Pictures are fetched by address through RequestTexture and arrive later
 * through SetLoadedTextureContainer. The material is held by a handle; when it is gone, most
 * setters still update the record.
 */
#include "scene/materials/MaterialContainer.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "content/TexturesLoader.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "scene/materials/ILocalTextures.h"
#include "scene/materials/TexturePreparer.h"
#include "scene/records/ContentAddress.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kGlossiness = "_Glossiness";
constexpr const char* kMetallic = "_Metallic";
constexpr const char* kUVRotate = "_UVRotate";
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kUseRim = "_UseRim";

bool Has(const engine::Material* m, const char* name) { return m && m->HasProperty(name); }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The test ignores case, so a shader named "Mobile/Diffuse" counts.
bool IsMobileShader(const engine::Material& m) {
  const engine::Shader* shader = m.GetShader();
  return shader && Lower(shader->GetName()).find("mobile") != std::string::npos;
}

}  // namespace

MaterialContainer::MaterialContainer() = default;

// Defaults come first, then SetMaterial overwrites what the material can tell; a null material
// leaves the defaults.
MaterialContainer::MaterialContainer(engine::Material* mat) : MaterialContainer() { SetMaterial(mat); }

// Only the record, the two handles and the kept JSON text are assigned. A member outside these
// stays the target's own.
MaterialContainer& MaterialContainer::operator=(const MaterialContainer& other) {
  if (this == &other) return *this;
  Serialization::MaterialContainerData::operator=(other);
  material = other.material;
  textureContainer = other.textureContainer;
  currentProperties_ = other.currentProperties_;
  return *this;
}

// A listener that throws a standard exception is logged and goes no further, so the setter that
// called this still reaches its last line and sets Changed.
void MaterialContainer::RaiseChanged() {
  try {
    onChanged.Invoke(this, m_bLockModification);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("MaterialContainer.onChanged: ") + e.what());
  }
}

void MaterialContainer::RequestTexture(const std::string& url) {
  // A picture of the user's own on this computer: only one the local textures list holds.
  if (url.rfind("file:", 0) == 0) {
    // Without a provider, or with an address the list does not hold, the request ends in a log
    // line and the present texture stays.
    ILocalTextures* local = Provider<ILocalTextures>::Get();
    if (TextureContainer* entry = local ? local->SavedLocalTexture(url) : nullptr) {
      SetLoadedTextureContainer(entry);
      return;
    }
    engine::Log::Error("MaterialContainer texture: refused address from project \"" + url +
                       "\": no local texture of this computer");
    return;
  }
  if (!ContentAddress::CheckProjectAddress(url, "MaterialContainer texture")) return;
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  // The answer may come after this container is gone, so the callback holds a handle and drops the
  // entry when the handle is empty. Capturing `this` would leave a dangling pointer.
  engine::Handle<MaterialContainer> self(this);
  loader->LoadTexture(
      url,
      [self](TextureContainer* entry) {
        if (MaterialContainer* mc = self.Get()) mc->SetLoadedTextureContainer(entry);
      },
      false, true, nullptr);
}

/* WRAPPING */

void MaterialContainer::SetMaterial(engine::Material* mat) {
  // Null only detaches the material: the record keeps its values and no change is raised.
  material = mat;
  if (!mat) return;
  materialName = mat->GetName();
  // Each value is read only when the shader has the property; otherwise the record keeps what it
  // had.
  if (mat->HasProperty(kColor)) {
    const engine::Color c = mat->GetColor();
    albedoColorR = c.r;
    albedoColorG = c.g;
    albedoColorB = c.b;
    albedoColorA = c.a;
  }
  if (mat->HasProperty(kGlossiness)) smoothness = mat->GetFloat(kGlossiness);
  if (mat->HasProperty(kMetallic)) metallic = mat->GetFloat(kMetallic);
  if (mat->HasProperty(kUVRotate)) textureAngle = mat->GetFloat(kUVRotate);
  if (mat->HasProperty(kEmissionColor)) emission.FromColor(mat->GetColor(kEmissionColor));
  const engine::Vector2 scale = mat->GetMainTextureScale();
  const engine::Vector2 offset = mat->GetMainTextureOffset();
  textureScaleX = scale.x;
  textureScaleY = scale.y;
  textureOffsetX = offset.x;
  textureOffsetY = offset.y;
  // A material without a picture may have a default one chosen by its name; an empty answer means
  // there is none.
  if (!mat->GetMainTexture()) {
    const std::string url = TexturePreparer::GetDefaultTexture(materialName);
    if (!url.empty()) RequestTexture(url);
  }
  RaiseChanged();
}

/* SETTERS */

void MaterialContainer::SetMaterialTransparent(engine::Material& m) {
  if (IsMobileShader(m)) {
    if (MaterialSettings::GetMobileTransparentShader)
      if (engine::Shader* s = MaterialSettings::GetMobileTransparentShader()) m.SetShader(s);
    return;
  }
  if (!m.HasProperty(kColor) || !m.HasProperty("_Mode")) return;
  // The states from here on form one set. SetMaterialNotTransparent writes every one of them back,
  // so a state added here needs its counterpart there, or a material made opaque again would keep
  // it.
  m.SetOverrideTag("RenderType", "Transparent");
  m.SetFloat("_Mode", 3);
  m.SetInt("_SrcBlend", 1);
  m.SetInt("_DstBlend", 10);
  m.SetInt("_ZWrite", 0);
  m.DisableKeyword("_ALPHATEST_ON");
  m.DisableKeyword("_ALPHABLEND_ON");
  m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
  m.SetRenderQueue(3000);
}

void MaterialContainer::SetMaterialNotTransparent(engine::Material& m) {
  if (IsMobileShader(m)) {
    if (MaterialSettings::GetMobileStandardShader)
      if (engine::Shader* s = MaterialSettings::GetMobileStandardShader()) m.SetShader(s);
    return;
  }
  if (!m.HasProperty(kColor) || !m.HasProperty("_Mode")) return;
  m.SetOverrideTag("RenderType", "Opaque");
  m.SetFloat("_Mode", 0);
  m.SetInt("_SrcBlend", 1);
  m.SetInt("_DstBlend", 0);
  m.SetInt("_ZWrite", 1);
  m.DisableKeyword("_ALPHATEST_ON");
  m.DisableKeyword("_ALPHABLEND_ON");
  m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  m.SetRenderQueue(2000);
}

// A negative value means "not given" and is skipped, as is a null material or one without the
// property.
void MaterialContainer::SetMaterialParameter(engine::Material* m, const char* name, float value) {
  if (value < 0 || !Has(m, name)) return;
  m->SetFloat(name, value);
}

// Stores the colour, keeps the material's blend state in step with its alpha, and hands the colour
// on to the related lists.
void MaterialContainer::SetColor(const engine::Color& color, bool apply) {
  if (engine::Material* m = material.Get()) {
    // The old alpha is read from the material, so this choice must come before the new colour is
    // written. Going from 1 to 0.5 makes it transparent, from 0.5 to 1 opaque again, and from 1 to
    // 1 leaves the blend state alone.
    if (color.a < 1) {
      SetMaterialTransparent(*m);
    } else if (m->GetColor().a < 1) {
      SetMaterialNotTransparent(*m);
    }
    m->SetColor(color);
  }
  albedoColorR = color.r;
  albedoColorG = color.g;
  albedoColorB = color.b;
  albedoColorA = color.a;
  // The partner gets false for apply, so apply by itself carries a change one step and not back
  // again. The other setters pass it on in the same way.
  if (alwaysWithRelated || apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetColor(color, false);
  // Raw materials have no container of their own to keep a record in. They take the colour
  // whatever apply says.
  for (const auto& h : relatedMaterials)
    if (engine::Material* rm = h.Get()) rm->SetColor(color);
  RaiseChanged();
  Changed = true;
}

// `val` is the new alpha, with 1 for opaque. The other channels come from the live material, and
// from the record only when there is none.
void MaterialContainer::SetTransparent(float val, bool apply) {
  engine::Color c(albedoColorR, albedoColorG, albedoColorB, albedoColorA);
  if (const engine::Material* m = material.Get()) c = m->GetColor();
  c.a = val;
  SetColor(c, apply);
  RaiseChanged();
  Changed = true;
}

void MaterialContainer::SetMetallic(float val, bool apply) {
  engine::Material* m = material.Get();
  // A negative value or a material without the property ends the call before anything is stored,
  // so partners and listeners hear nothing. With no material at all the record is still updated.
  if (val < 0 || (m && !m->HasProperty(kMetallic))) return;
  if (m) m->SetFloat(kMetallic, val);
  metallic = val;
  if (alwaysWithRelated || apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetMetallic(val, false);
  for (const auto& h : relatedMaterials) SetMaterialParameter(h.Get(), kMetallic, val);
  RaiseChanged();
  Changed = true;
}

// Replaces the material's glossiness only when metallic is exactly 0 and glossiness exactly 0.5.
// The `smoothness` field is not touched, so the record still says 0.5 while the material shows
// ColorCorrectionSmoothness.
void MaterialContainer::ApplySmoothnessCorrection() {
  engine::Material* m = material.Get();
  if (!m || !MaterialSettings::ApplyColorCorrection || !m->HasProperty(kMetallic)) return;
  if (m->GetFloat(kMetallic) == 0.0f && m->GetFloat(kGlossiness) == 0.5f)
    m->SetFloat(kGlossiness, MaterialSettings::ColorCorrectionSmoothness);
}

void MaterialContainer::SetSmoothness(float val, bool apply) {
  engine::Material* m = material.Get();
  if (val < 0 || (m && !m->HasProperty(kGlossiness))) return;
  if (m) m->SetFloat(kGlossiness, val);
  smoothness = val;
  // The correction reads the glossiness back from the material, so it has to follow the SetFloat
  // above. It also reads metallic, which is why callers that set both set metallic first.
  ApplySmoothnessCorrection();
  if (alwaysWithRelated || apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetSmoothness(val, false);
  for (const auto& h : relatedMaterials) SetMaterialParameter(h.Get(), kGlossiness, val);
  RaiseChanged();
  Changed = true;
}

void MaterialContainer::SetEmission(const engine::Color& color, bool apply) {
  engine::Material* m = material.Get();
  if (m && !m->HasProperty(kEmissionColor)) return;
  if (m) {
    // Glow needs a colour that is not black and an alpha that is not 0: (0.2, 0, 0, 1) glows, (0,
    // 0, 0, 1) and (1, 0, 0, 0) do not.
    const bool glowing = !(color.r == 0 && color.g == 0 && color.b == 0) && color.a != 0;
    // A shader with _UseRim is switched by that property; the others by the _EMISSION keyword. The
    // colour is written in both cases, also when the glow is off.
    if (m->HasProperty(kUseRim)) {
      m->SetFloat(kUseRim, glowing ? 1.0f : 0.0f);
    } else if (glowing) {
      m->EnableKeyword("_EMISSION");
    } else {
      m->DisableKeyword("_EMISSION");
    }
    m->SetColor(kEmissionColor, color);
  }
  emission.FromColor(color);  // the record's own "Color" is kept as it was read
  if (alwaysWithRelated || apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetEmission(color, false);
  RaiseChanged();
  Changed = true;
}

// The record keeps size and mirroring apart, and only the material gets their product: scale 2
// with orientation -1 gives -2. A later change of scale therefore keeps the flip.
void MaterialContainer::ApplyTiling() {
  if (engine::Material* m = material.Get())
    m->SetMainTextureScale(engine::Vector2(textureScaleX * static_cast<float>(textureOrientationX),
                                           textureScaleY * static_cast<float>(textureOrientationY)));
}

// Tiling, offset, flips and angle reach partners only through apply; alwaysWithRelated is not
// asked, and raw related materials are not touched.
void MaterialContainer::SetTextureScale(const engine::Vector2& scale, bool apply) {
  textureScaleX = scale.x;
  textureScaleY = scale.y;
  ApplyTiling();
  if (apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetTextureScale(scale, false);
  RaiseChanged();
  Changed = true;
}

void MaterialContainer::SetTextureOffset(const engine::Vector2& offset, bool apply) {
  if (engine::Material* m = material.Get()) m->SetMainTextureOffset(offset);
  textureOffsetX = offset.x;
  textureOffsetY = offset.y;
  if (apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetTextureOffset(offset, false);
  RaiseChanged();
  Changed = true;
}

void MaterialContainer::FlipTextureX(bool apply) {
  // Any value other than 1 turns into 1, so a stored 0 ends up unflipped.
  textureOrientationX = textureOrientationX == 1 ? -1 : 1;
  ApplyTiling();
  // Each partner flips from its own state: one that was mirrored already becomes unmirrored.
  if (apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->FlipTextureX(false);
  RaiseChanged();
  Changed = true;
}

void MaterialContainer::FlipTextureY(bool apply) {
  textureOrientationY = textureOrientationY == 1 ? -1 : 1;
  ApplyTiling();
  if (apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->FlipTextureY(false);
  RaiseChanged();
  Changed = true;
}

void MaterialContainer::SetAngle(float val, bool apply) {
  if (engine::Material* m = material.Get()) m->SetFloat(kUVRotate, val);
  textureAngle = val;
  if (apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetAngle(textureAngle, false);
  RaiseChanged();
  Changed = true;
}

// Changes the picture only. textureContainer and textureUrl keep what they held, so a record
// written afterwards still carries the earlier address.
void MaterialContainer::SetTexure(engine::Texture* texture, bool apply) {
  engine::Material* m = material.Get();
  if (m) m->SetMainTexture(texture);
  if (texture) emptyTexture = false;
  if (onUpdateTexture) onUpdateTexture(texture);
  if (alwaysWithRelated || apply)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetTexure(texture, false);
  for (const auto& h : relatedMaterials)
    if (engine::Material* rm = h.Get()) rm->SetMainTexture(texture);
  RaiseChanged();
  Changed = true;
}

// Takes a texture entry with its picture, address, metallic, smoothness and colour, or clears the
// texture when `entry` is null.
void MaterialContainer::SetTextureContainer(TextureContainer* entry, bool applyToRelatedMaterials) {
  // Compared before the handle is overwritten. A first entry does not count as a change here,
  // though the setters called below may still set the flag.
  if (!textureContainer.IsNull() && textureContainer.Raw() != entry) Changed = true;
  textureContainer = entry;
  engine::Material* m = material.Get();
  if (entry) {
    // A failed entry is held in the handle, but picture, address and values stay as they were, and
    // neither partners nor listeners are told.
    if (entry->loadingError || entry->LoadFailed()) return;
    emptyTexture = false;
    textureUrl = entry->url;
    // An object that is not an engine::Texture casts to null, and the main texture is then
    // cleared.
    auto* tex = dynamic_cast<engine::Texture*>(entry->texture.Get());
    if (m) m->SetMainTexture(tex);
    // The entry's values replace the container's own, and a negative one leaves the present value.
    // False keeps these calls from using apply, since partners get the whole entry further down.
    SetMetallic(entry->metalic, false);
    SetSmoothness(entry->smoothness, false);
    for (const auto& h : relatedMaterials)
      if (engine::Material* rm = h.Get()) rm->SetMainTexture(tex);
    // Alpha 0 marks an entry without a colour of its own: (1, 1, 1, 0) leaves the present colour
    // alone.
    if (entry->color.a != 0) SetColor(entry->color, applyToRelatedMaterials);
  } else {
    textureUrl.clear();
    if (m) m->SetMainTexture(nullptr);
    // The flag goes into the record, so CopyProperties can clear the picture again on restore.
    emptyTexture = true;
    SetColor(engine::Color(1, 1, 1, 1), false);
  }
  if (entry) entry->isUsing = true;
  if (m && m->GetMainTexture() && onUpdateTexture) onUpdateTexture(m->GetMainTexture());
  if (alwaysWithRelated || applyToRelatedMaterials)
    for (const auto& h : relatedMateialsContainer)
      if (MaterialContainer* mc = h.Get(); mc && mc != this) mc->SetTextureContainer(entry, false);
  // The entry's own listeners are told only after this container and its partners have taken it.
  if (entry) entry->onChanged.Invoke();
  RaiseChanged();
}

// Metallic goes before smoothness because the smoothness correction depends on it.
void MaterialContainer::SetMaterialPreset(const MaterialParamsValues& preset) {
  SetColor(preset.albedoColor, false);
  SetEmission(preset.emissionColor, false);
  SetMetallic(preset.metallic, false);
  SetSmoothness(preset.smoothness, false);
}

/* QUERIES */

bool MaterialContainer::HaveMetallic() const { return Has(material.Get(), kMetallic); }
bool MaterialContainer::HaveGlossiness() const { return Has(material.Get(), kGlossiness); }
bool MaterialContainer::HaveRotation() const { return Has(material.Get(), kUVRotate); }
bool MaterialContainer::HaveEmission() const { return Has(material.Get(), kEmissionColor); }

// Reads the live material and not the record; without a material the answer is (0, 0, 0, 0).
engine::Color MaterialContainer::GetEmissionColor() const {
  const engine::Material* m = material.Get();
  return m ? m->GetColor(kEmissionColor) : engine::Color(0, 0, 0, 0);
}

// A material that is gone shows up as null in the result, so callers have to check each entry.
std::vector<engine::Material*> MaterialContainer::RelatedMaterials() const {
  std::vector<engine::Material*> out;
  for (const auto& h : relatedMaterials) out.push_back(h.Get());
  return out;
}

/* RELATED LISTS */

void MaterialContainer::AddRelatedMaterials(const std::vector<MaterialContainer*>& containers) {
  for (MaterialContainer* c : containers) {
    // Raw compares the stored pointers, so nothing is resolved just to find a duplicate.
    const bool listed = std::any_of(relatedMateialsContainer.begin(), relatedMateialsContainer.end(),
                                    [c](const engine::Handle<MaterialContainer>& h) { return h.Raw() == c; });
    if (!listed) relatedMateialsContainer.emplace_back(c);
  }
}

void MaterialContainer::AddRelatedMaterials(MaterialContainer* container) { relatedMateialsContainer.emplace_back(container); }

void MaterialContainer::AddRelatedMaterial(engine::Material* mat) {
  const bool listed = std::any_of(relatedMaterials.begin(), relatedMaterials.end(),
                                  [mat](const engine::Handle<engine::Material>& h) { return h.Raw() == mat; });
  if (!listed) relatedMaterials.emplace_back(mat);
}

// Only the raw materials are dropped; the links between containers in relatedMateialsContainer
// stay.
void MaterialContainer::RemoveAllRelatedMaterials() {
  engine::Log::Info("RemoveAllRelatedMaterials " + std::to_string(relatedMaterials.size()));
  relatedMaterials.clear();
}

/* COPY AND RESTORE */

void MaterialContainer::CopyProperties(const Serialization::MaterialContainerData& other) {
  albedoColorA = other.albedoColorA;
  albedoColorB = other.albedoColorB;
  albedoColorR = other.albedoColorR;
  albedoColorG = other.albedoColorG;
  // The orientations must be in place before SetTextureScale, whose ApplyTiling multiplies by
  // them.
  textureOrientationX = other.textureOrientationX;
  textureOrientationY = other.textureOrientationY;
  textureAngle = other.textureAngle;
  emptyTexture = other.emptyTexture;
  emission.Color = other.emission.Color;  // only kept, so a record is written again as it was read
  SetColor(engine::Color(albedoColorR, albedoColorG, albedoColorB, albedoColorA), false);
  SetTextureScale(engine::Vector2(other.textureScaleX, other.textureScaleY), false);
  SetTextureOffset(engine::Vector2(other.textureOffsetX, other.textureOffsetY), false);
  SetMetallic(other.metallic, false);
  SetSmoothness(other.smoothness, false);
  SetEmission(other.emission.ToColor(), false);
  // textureAngle was copied above, so the record has the angle whether or not there is a material
  // to write it to.
  SetAngle(textureAngle, false);
  if (emptyTexture)
    if (engine::Material* m = material.Get()) m->SetMainTexture(nullptr);
}

void MaterialContainer::Deserialize(const Serialization::MaterialContainerData* stored) {
  if (!stored) return;
  // While the lock is on, listeners receive true as their second argument and can tell a restore
  // from an edit. A texture that arrives after this call has returned finds the lock off again.
  m_bLockModification = true;
  CopyProperties(*stored);
  textureUrl = stored->textureUrl;
  if (!textureUrl.empty()) RequestTexture(textureUrl);
  m_bLockModification = false;
}

// As Deserialize, but without the lock. With useTexture false the present address and picture
// stay, unless the record has emptyTexture set.
void MaterialContainer::SetProperties(const Serialization::MaterialContainerData& other, bool useTexture) {
  CopyProperties(other);
  if (!useTexture) return;
  textureUrl = other.textureUrl;
  if (!textureUrl.empty()) RequestTexture(textureUrl);
}

void MaterialContainer::FromJson(const std::string& json, bool useTexture) {
  // Read into a scratch container, so a text that throws halfway leaves this one unchanged.
  MaterialContainer read;
  engine::JsonUtility::FromJsonOverwrite(json, read);
  CopyProperties(read);
  if (!useTexture) return;
  textureUrl = read.textureUrl;
  // An empty address is not worth a request.
  if (!textureUrl.empty()) RequestTexture(textureUrl);
}

std::string MaterialContainer::ToJson() {
  currentProperties_ = engine::JsonUtility::ToJson(*this);
  return currentProperties_;
}

// Unlike the form with useTexture, this one replaces the whole record, including the name, and
// requests no texture.
void MaterialContainer::FromJson(const std::string& text) {
  if (text.empty()) return;
  MaterialContainer read;
  engine::JsonUtility::FromJsonOverwrite(text, read);
  // The scratch container has no material or entry, and the assignment would copy those empty
  // handles over the live ones. They are saved here and put back before the values are pushed to
  // the material.
  engine::Handle<engine::Material> keep = material;
  engine::Handle<TextureContainer> keepEntry = textureContainer;
  const std::string keepProps = currentProperties_;
  *this = read;
  material = keep;
  textureContainer = keepEntry;
  currentProperties_ = keepProps;
  InitAfterDeserialize();
}

void MaterialContainer::InitAfterDeserialize() {
  // Alpha is forced to 1 and stored that way: a record with alpha 0.4 comes back opaque.
  // CopyProperties keeps the alpha instead.
  SetColor(engine::Color(albedoColorR, albedoColorG, albedoColorB, 1), false);
  SetAngle(textureAngle, false);
  SetMetallic(metallic, false);
  SetSmoothness(smoothness, false);
  SetTextureScale(engine::Vector2(textureScaleX, textureScaleY), false);
  SetTextureOffset(engine::Vector2(textureOffsetX, textureOffsetY), false);
  SetEmission(emission.ToColor(), false);
}

void MaterialContainer::InitMaterialWithProperties() {
  // Written straight to the material, so the alpha in the record survives and neither the blend
  // state nor the related lists are touched.
  if (engine::Material* m = material.Get()) m->SetColor(engine::Color(albedoColorR, albedoColorG, albedoColorB, 1));
  SetMetallic(metallic, false);
  SetSmoothness(smoothness, false);
  SetTextureScale(engine::Vector2(textureScaleX, textureScaleY), false);
  SetTextureOffset(engine::Vector2(textureOffsetX, textureOffsetY), false);
  RequestTexture(textureUrl);
}

}  // namespace DuduverudIzeriv
