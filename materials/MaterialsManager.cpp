/*
 * Changes the materials, shaders and colours of the whole scene: phone and desktop shader sets,
 * colour correction, the 2D look and the wireframe modes. A look is put on by SetRenderer, which
 * first remembers the renderer's own materials, and ResetMaterials gives them back, so a mode has
 * to be left through the Hide methods before another look goes on. The mode flags tell each method
 * what has to be undone first and tell the delayed task for newly added objects which look to give
 * them. OnCreate publishes the manager's functions and values through static hooks, which look up
 * the instance in force at each call.
 */
#include "materials/MaterialsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "catalog/model/MaterialTexture.h"
#include "content/BundlesLoader.h"
#include "content/TextureContainer.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/TexturesDependencies.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "plan/PlanManager.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomObject.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

namespace {

// An empty part counts as contained in every text, so a look material needs a name for SetRenderer
// to tell it from a renderer's own materials.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::string Lower(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // bytes of UTF-8 text can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Lower-case of ASCII and of the Cyrillic capitals (two-byte UTF-8), enough for "столешница".
std::string LowerUtf8(const std::string& text) {
  // ASCII letters are done first; the loop then handles only two-byte sequences and writes results
  // of the same length, so it can work in place.
  std::string out = Lower(text);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    auto b0 = static_cast<unsigned char>(out[i]);
    auto b1 = static_cast<unsigned char>(out[i + 1]);
    if (b0 == 0xD0 && b1 >= 0x90 && b1 <= 0x9F) {  // А..П
      // The lead byte stays and the second moves up by 0x20: D0 90 (А) becomes D0 B0 (а).
      out[i + 1] = static_cast<char>(b1 + 0x20);
      ++i;
    } else if (b0 == 0xD0 && b1 >= 0xA0 && b1 <= 0xAF) {  // Р..Я
      // The small letters from р on have another lead byte: D0 A0 (Р) becomes D1 80 (р).
      out[i] = static_cast<char>(0xD1);
      out[i + 1] = static_cast<char>(b1 - 0x20);
      ++i;
    } else if (b0 == 0xD0 && b1 == 0x81) {  // Ё
      out[i] = static_cast<char>(0xD1);
      out[i + 1] = static_cast<char>(0x91);
      ++i;
    } else if (b0 >= 0xC0) {
      // Steps over the second byte of any other sequence so it is not read as a lead byte. Further
      // bytes of longer sequences lie below 0xC0 and fall through unchanged.
      ++i;
    }
  }
  return out;
}

// Alpha counts too: a white with alpha 0.5 is not white here and is corrected or tinted like any
// other colour.
bool IsWhite(const engine::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

bool SameColor(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool UseDiffuseShaders() { return GraphicQualitySettings::UseDiffuseShaders; }

}  // namespace

engine::Shader* ShaderGroup::GetTransparentShader(bool cutout) const {
  // A group without a cutout shader falls back to its plain transparent one, which may itself be
  // null.
  if (cutout && cutoutTransparent.Exists()) return cutoutTransparent.Get();
  return transparent.Get();
}

/* LIFECYCLE */

void MaterialsManager::OnCreate() {
  MonoSingleton<MaterialsManager>::OnCreate();
  Provider<IMaterialsObjects>::Set([]() -> IMaterialsObjects* { return MaterialsManager::Instance(); });
  // Copied once, at creation. UpdateShaders reads these copies while the colour methods read the
  // manager's own fields, so a field changed later affects only the latter.
  MaterialSettings::ApplyColorCorrection = applyColorCorrection;
  MaterialSettings::ColorCorrectionSmoothness = colorCorrectionSmoothness;
  MaterialSettings::ColorCorrectionMetallic = colorCorrectionMetallic;
  // The getters ask the manager in force, so a destroyed one answers none.
  MaterialSettings::GetMobileTransparentShader = [] {
    const MaterialsManager* m = Instance();
    return m ? m->GetMobileTransparentShader() : nullptr;
  };
  MaterialSettings::GetMobileStandardShader = [] {
    const MaterialsManager* m = Instance();
    return m ? m->GetMobileStandardShader() : nullptr;
  };
  MaterialSettings::SetColorWithCorrection = &MaterialsManager::SetColorWithCorrection;
  MaterialSettings::IsLiteVersion = &GraphicQualityManager::IsLiteVersion;
  MaterialSettings::UseDiffuseShaders = &UseDiffuseShaders;
  // A delivered model takes the phone shader set while that set is in force; with the desktop
  // set (the start scene's) models keep the shaders they came with.
  BundleContainer::onModelLoaded = [](engine::SceneObject& model) {
    if (MaterialsManager* m = Instance(); m && GraphicQualitySettings::UseDiffuseShaders)
      m->UpdateShaders(&model, true, false);
  };
}

void MaterialsManager::OnStart() {
  if (!edgeLinePostEffect.Exists() && renderCamera.Exists()) {
    // The effect is recognised by its type name alone; if several components match, the last one
    // is kept.
    for (engine::Component* c : renderCamera->GetSceneObject().GetComponents<engine::Component>())
      if (c->GetTypeName().find("EdgeLinePostEffect") != std::string::npos) edgeLinePostEffect = c;
  }
  graphicSettings_ = GraphicQualitySettings::Instance();
}

void MaterialsManager::OnDestroy() {
  if (Instance() && Instance() != this) return;  // a duplicate going away
  // Reached only by the manager in force or when none is; a duplicate that cleared the hooks would
  // cut the remaining manager off.
  Provider<IMaterialsObjects>::Set(nullptr);
  BundleContainer::onModelLoaded = nullptr;
  ClearInstance();
}

// Keeps the two auxiliary cameras on the main camera's projection, size and far plane, so what
// they render lines up with the picture. It runs after the ordinary updates, and only while the
// normal camera's object is active, which SetActiveOutline controls.
void MaterialsManager::OnLateUpdate() {
  engine::Camera* normal = normalCamera.Get();
  engine::Camera* main = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  if (!normal || !main || normal == main || !normal->GetSceneObject().ActiveInHierarchy()) return;
  engine::Camera* depth = depthCamera.Get();
  auto follow = [&](engine::Camera& c) {
    // Each value is set only when it differs, so an unchanged view costs three comparisons per
    // camera.
    if (c.GetOrthographic() != main->GetOrthographic()) c.SetOrthographic(main->GetOrthographic());
    if (c.GetOrthographicSize() != main->GetOrthographicSize()) c.SetOrthographicSize(main->GetOrthographicSize());
    if (c.GetFarClipPlane() != main->GetFarClipPlane()) c.SetFarClipPlane(main->GetFarClipPlane());
  };
  follow(*normal);
  if (depth && depth != main) follow(*depth);
}

/* SCENE */

bool MaterialsManager::IsSuitableRenderer(const engine::Renderer* renderer) {
  // Filters helper objects out of all swaps by name. "Arrow" and "CapLine" are matched with their
  // case, "grid" and "text" in any case and anywhere in the name, so an object called "Context" is
  // left out as well.
  if (!renderer) return false;
  const std::string& name = renderer->GetSceneObject().GetName();
  if (Contains(name, "Arrow") || Contains(name, "CapLine")) return false;
  const std::string lower = Lower(name);
  return !Contains(lower, "grid") && !Contains(lower, "text");
}

std::vector<engine::Renderer*> MaterialsManager::SceneRenderers(bool includeInactive) const {
  std::vector<engine::Renderer*> out;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return out;
  for (engine::Renderer* r : world->FindObjectsOfType<engine::Renderer>(includeInactive))
    if (IsSuitableRenderer(r)) out.push_back(r);
  return out;
}

/* SHADER SETS */

void MaterialsManager::SetMobileShaders() {
  // Materials are shared between renderers, so each is converted once. A second visit would see
  // the new shader's name, no longer "Standard", and take the other branch.
  std::vector<engine::Material*> done;
  for (engine::Renderer* r : SceneRenderers(true)) {
    for (engine::Material* m : r->GetSharedMaterials()) {
      if (!m || !m->GetShader() || std::find(done.begin(), done.end(), m) != done.end()) continue;
      done.push_back(m);
      const std::string shaderName = m->GetShader()->GetName();
      engine::Shader* shader = nullptr;
      bool reflective = false;
      if (Contains(shaderName, "Standard")) {
        // Alpha below 1 selects a transparent shader; _Mode 1 asks for the cutout kind.
        if (m->GetColor().a < 1)
          shader = mobileShaders.GetTransparentShader(m->HasProperty("_Mode") && m->GetFloat("_Mode") == 1);
        else
          shader = mobileShaders.GetStandardShader();
        // Overrides the choice above, even a transparent one, when both values reach 0.9. Metallic
        // 0.9 with smoothness 0.8 is not enough and keeps the earlier choice.
        if (simpleDiffuseCubemapMaterial.Exists() && m->HasProperty("_Metallic") && m->GetFloat("_Metallic") >= 0.9f &&
            m->HasProperty("_Glossiness") && m->GetFloat("_Glossiness") >= 0.9f) {
          shader = simpleDiffuseCubemapMaterial->GetShader();
          reflective = true;
        }
      } else {
        auto preset = std::find_if(defaultMaterials.begin(), defaultMaterials.end(),
                                   [&](const DefaultMaterialPreset& p) { return p.GetPCShaderName() == shaderName; });
        // A shader with no preset is looked up again under its own name; if that finds nothing,
        // the material is left as it is.
        shader = preset != defaultMaterials.end() ? preset->GetMobileShader() : engine::Shader::Find(shaderName);
      }
      if (!shader) continue;
      m->SetShader(shader);
      if (reflective) {
        engine::Material& cube = *simpleDiffuseCubemapMaterial;
        m->SetTexture("_Cube", cube.GetTexture("_Cube"));
        // Only an untouched white takes the cube material's colour, so a colour the user has
        // chosen survives.
        if (IsWhite(m->GetColor())) m->SetColor(cube.GetColor());
        m->SetColor("_ReflectColor", cube.GetColor("_ReflectColor"));
      }
    }
  }
}

void MaterialsManager::SetPcShaders() {
  // An unset shader gives an empty name, and the checks for empty below keep it from matching a
  // material whose shader has no name.
  const std::string standardName = mobileShaders.standard.Exists() ? mobileShaders.standard->GetName() : std::string();
  const engine::Shader* transparent = mobileShaders.GetTransparentShader(false);
  const std::string transparentName = transparent ? transparent->GetName() : std::string();
  std::vector<engine::Material*> done;
  for (engine::Renderer* r : SceneRenderers(true)) {
    for (engine::Material* m : r->GetSharedMaterials()) {
      if (!m || !m->GetShader() || std::find(done.begin(), done.end(), m) != done.end()) continue;
      done.push_back(m);
      const std::string shaderName = m->GetShader()->GetName();
      engine::Shader* shader = nullptr;
      // The wall finish is kept out of the general rule, so its entry in defaultMaterials decides
      // its desktop shader even when its present one is a diffuse shader.
      const bool wallFinish = Contains(m->GetName(), "Отделка стен");
      if (!wallFinish && ((!standardName.empty() && shaderName == standardName) ||
                          (!transparentName.empty() && shaderName == transparentName) ||
                          Contains(shaderName, "Diffuse"))) {
        shader = engine::Shader::Find("Standard");
      } else {
        auto preset = std::find_if(defaultMaterials.begin(), defaultMaterials.end(),
                                   [&](const DefaultMaterialPreset& p) { return p.GetMobileShaderName() == shaderName; });
        // With neither a preset nor a shader of that name the result is null and the material
        // keeps what it has.
        shader = preset != defaultMaterials.end() ? preset->GetPCShader() : engine::Shader::Find(shaderName);
      }
      if (shader) m->SetShader(shader);
    }
  }
}

void MaterialsManager::SetMobileDefaultMaterials() {
  for (DefaultMaterialPreset& p : defaultMaterials)
    if (p.material.Exists()) p.ApplyMobileShader();
}

void MaterialsManager::SetPCDefaultMaterials() {
  for (DefaultMaterialPreset& p : defaultMaterials)
    if (p.material.Exists()) p.ApplyPCShader();
}

void MaterialsManager::SetMobileDefaultMaterialsGlobal() {
  if (MaterialsManager* m = Instance()) m->SetMobileDefaultMaterials();
}

void MaterialsManager::SetPCDefaultMaterialsGlobal() {
  if (MaterialsManager* m = Instance()) m->SetPCDefaultMaterials();
}

// The 0.9 limits are the same as in SetMobileShaders; change them together, or a material's shader
// will depend on which of the two ran last.
engine::Shader* MaterialsManager::ReflectiveOrStandard(engine::Material& m, bool& reflective) const {
  if (simpleDiffuseCubemapMaterial.Exists() && m.HasProperty("_Metallic") && m.GetFloat("_Metallic") >= 0.9f &&
      m.HasProperty("_Glossiness") && m.GetFloat("_Glossiness") >= 0.9f) {
    reflective = true;
    return simpleDiffuseCubemapMaterial->GetShader();
  }
  return mobileShaders.GetStandardShader();
}

// Works on each material under the object, inactive children included, in this order: pick a
// shader from the present one's name, override it for the specular variant, fall back if nothing
// was found, then set blending and surface values to suit. A Standard material goes to the phone
// group whatever the quality flag says; the flag matters only to the override and the fallback.
void MaterialsManager::UpdateShaders(engine::SceneObject* go, bool replaceMaterial, bool forceStandard) {
  (void)replaceMaterial;  // the outcome is the same either way
  if (!go) return;
  const bool diffuse = GraphicQualitySettings::UseDiffuseShaders;
  const bool correction = MaterialSettings::ApplyColorCorrection;
  bool reflective = false;
  bool madeTransparent = false;
  std::vector<engine::Renderer*> renderers = go->GetComponentsInChildren<engine::Renderer>(true);
  try {
    for (engine::Renderer* r : renderers) {
      for (engine::Material* m : r->GetSharedMaterials()) {
        if (!m) continue;
        std::string name = m->GetShader() ? m->GetShader()->GetName() : std::string();
        // A missing shader and the engine's error shader are both treated as Standard, so such a
        // material gets a usable shader instead of the error look.
        if (name.empty() || Contains(name, "InternalErrorShader")) name = "Standard";
        engine::Shader* shader = nullptr;
        if (!Contains(name, "Standard"))
          shader = engine::Shader::Find(name);
        else if (m->GetColor().a < 1)
          shader = mobileShaders.GetTransparentShader(false);
        else
          shader = ReflectiveOrStandard(*m, reflective);
        const std::string lower = Lower(name);
        if (Contains(lower, "specular") && Contains(lower, "standard") && (!diffuse || forceUseStandardShader))
          shader = engine::Shader::Find("Standard");
        // Reached when the named shader does not exist or the phone group lacks the one asked for.
        if (!shader) {
          if (!diffuse || forceStandard || forceUseStandardShader)
            shader = engine::Shader::Find("Standard");
          else if (m->HasProperty("_Color") && m->GetColor().a < 1)
            shader = mobileShaders.GetTransparentShader(m->HasProperty("_Mode") && m->GetFloat("_Mode") == 1);
          else
            shader = ReflectiveOrStandard(*m, reflective);
          // The name changes only in the fallback. Otherwise the test for "Standard" further down
          // still sees the name the material came in with, even if it now has a phone shader.
          if (shader) name = shader->GetName();
        }
        if (!shader) {
          engine::Log::Warning("unable to refresh shader: " + name + " in material " + m->GetName());
          continue;
        }
        m->SetShader(shader);
        if (m->HasProperty("_Color") && m->GetColor().a < 1 && m->HasProperty("_Mode")) {
          // Tag, mode, blend factors, depth writing, keywords and queue describe one blending
          // state between them and have to be changed together; a partial change would sort or
          // blend the surface wrongly.
          m->SetOverrideTag("RenderType", "Transparent");
          m->SetFloat("_Mode", 3);
          m->SetInt("_SrcBlend", 1);
          m->SetInt("_DstBlend", 10);
          m->SetInt("_ZWrite", 0);
          m->DisableKeyword("_ALPHATEST_ON");
          m->DisableKeyword("_ALPHABLEND_ON");
          m->EnableKeyword("_ALPHAPREMULTIPLY_ON");
          m->SetRenderQueue(engine::kRenderQueueTransparent);
          // Every alpha up to 0.5 becomes 0.15, so 0.3 is lowered and 0.1 is raised, while 0.6
          // stays.
          if (correction && m->GetColor().a <= 0.5f) {
            engine::Color c = m->GetColor();
            c.a = 0.15f;
            m->SetColor(c);
          }
          madeTransparent = true;
        } else if (Contains(name, "Standard")) {
          // Zero in both fields is taken as not set. Without correction such a material gets 0.1
          // and 0.25; a material with either value above zero is not touched by this step.
          if (m->GetFloat("_Metallic") == 0 && m->GetFloat("_Glossiness") == 0) {
            m->SetFloat("_Metallic", correction ? MaterialSettings::ColorCorrectionMetallic : 0.1f);
            m->SetFloat("_Glossiness", correction ? MaterialSettings::ColorCorrectionSmoothness : 0.25f);
          }
          if (correction && m->GetFloat("_Metallic") == 0 && m->GetFloat("_Glossiness") == 0.5f) {
            m->SetFloat("_Metallic", MaterialSettings::ColorCorrectionMetallic);
            m->SetFloat("_Glossiness", MaterialSettings::ColorCorrectionSmoothness);
          }
        }
        if (reflective && simpleDiffuseCubemapMaterial.Exists()) {
          const engine::Material& cube = *simpleDiffuseCubemapMaterial;
          if (m->HasProperty("_Cube"))
            m->SetTexture("_Cube", cube.GetTexture("_Cube"));
          else if (m->HasProperty("_Cubemap"))
            m->SetTexture("_Cubemap", cube.GetTexture("_Cube"));
          if (m->HasProperty("_ReflectColor"))
            m->SetColor("_ReflectColor", cube.GetColor("_ReflectColor"));
          else if (m->HasProperty("_EmissionColor"))
            m->SetColor("_EmissionColor", cube.GetColor("_ReflectColor"));
        }
      }
    }
    // A second pass, since the first one may have lowered alphas. The shadow mode belongs to the
    // whole renderer, so a single slot with alpha up to 0.5 turns it off for all of its slots.
    if (madeTransparent)
      for (engine::Renderer* r : renderers)
        for (engine::Material* m : r->GetSharedMaterials())
          if (m && m->GetColor().a <= 0.5f) {
            r->SetShadowCastingMode(engine::ShadowCastingMode::Off);
            break;
          }
  } catch (const std::exception& e) {
    // An exception ends the walk for this object: materials already handled keep their new shader
    // and later ones are not reached.
    engine::Log::Error(std::string("[MterialsMaanger] ") + e.what());
  }
}

void MaterialsManager::UpdateShadersForBundles() {
  BundlesLoader* loader = BundlesLoader::Instance();
  if (!loader) return;
  for (const std::shared_ptr<BundleContainer>& c : loader->Containers())
    if (c && c->mainAsset.Exists()) UpdateShaders(c->mainAsset.Get(), false, false);
}

void MaterialsManager::UpdateMaterials(engine::SceneObject* go) {
  if (!go) return;
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) r->GetMaterials();
}

// Made on the first call and then shared by all callers, so changing it changes every primitive
// that uses it. The shader follows the quality flag as it is at that first call and is not
// revisited.
engine::Material* MaterialsManager::GetPrimitiveMaterial() {
  MaterialsManager* m = Instance();
  if (!m) return nullptr;
  if (!m->primitiveMaterial.Exists()) {
    engine::Shader* shader = nullptr;
    if (GraphicQualitySettings::UseDiffuseShaders)
      shader = m->defaultPrimitiveMobileShader.Exists() ? m->defaultPrimitiveMobileShader.Get()
                                                        : engine::Shader::Find("Transparent");
    else
      shader = engine::Shader::Find("Standard");
    m->primitiveMaterial = engine::Material::Create(shader);
  }
  return m->primitiveMaterial.Get();
}

/* COLOURS */

engine::Color MaterialsManager::CorrectColor(const engine::Color& c, float percent) {
  // White means untinted and stays as it is. For other colours one amount is added to all three
  // channels, which keeps their differences, and alpha is left alone.
  if (IsWhite(c)) return c;
  float p = percent;
  if (p < 0) {
    const float least = std::min({c.r, c.g, c.b});
    // Darkening stops short of zero: with -0.2 and a smallest channel of 0.1 the amount becomes
    // -0.05, so that channel ends at 0.05.
    if (least < -p) p = -least / 2;
  } else {
    const float most = std::max({c.r, c.g, c.b});
    // Brightening stops at 1: with 0.1 and a largest channel of 0.95 the amount becomes 0.05.
    if (most + p > 1) p = 1 - most;
  }
  return {c.r + p, c.g + p, c.b + p, c.a};
}

void MaterialsManager::CorrectColorBrightness(engine::Material* m, float percent) {
  if (!m) return;
  const engine::Color color = m->GetColor();
  // Replacement comes first and ends the work: a colour moved into a texture is stored as given,
  // without correction. It fails for a material with a real picture, which then goes on to the
  // correction.
  if (replaceColorWithTexture && ReplaceMaterialColorWithTexture(m, color)) return;
  if (!applyColorCorrection || IsWhite(color)) return;
  m->SetColor(CorrectColor(color, percent));
}

void MaterialsManager::CorrectColorBrightness() {
  if (!applyColorCorrection && !replaceColorWithTexture) return;
  for (engine::Renderer* r : SceneRenderers(true))
    for (engine::Material* m : r->GetMaterials()) CorrectColorBrightness(m, colorCorrectionPercent);
  CorrectWallsColor();
}

void MaterialsManager::CorrectWallsColor() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  // Walls get half the percentage, and only on their first material: 0.1 for the scene means 0.05
  // here.
  for (WallController* wall : world->FindObjectsOfType<WallController>(true))
    if (MaterialContainer* first = wall->GetFirstMaterial(); first && first->material)
      CorrectColorBrightness(first->material.Get(), colorCorrectionPercent / 2);
}

// The made textures have a list apart from the colour cache, because emptying the cache keeps
// textures still in use and those must go on being recognised. Handles whose texture has gone give
// null and cannot match, as the argument is not null here.
bool MaterialsManager::IsColorTexture(const engine::Texture* texture) const {
  return texture && std::any_of(madeColorTextures_.begin(), madeColorTextures_.end(),
                                [&](const engine::Handle<engine::Texture2D>& t) { return t.Get() == texture; });
}

bool MaterialsManager::ReplaceMaterialColorWithTexture(engine::Material* mat, const engine::Color& color) {
  // A colour texture of this cache is the colour itself, not a picture: painting again replaces it
  // (else the new colour would tint the old one).
  if (!mat || (mat->GetMainTexture() && !IsColorTexture(mat->GetMainTexture()))) return false;
  // Materials of exactly the same colour share one texture. The material's own colour turns white,
  // since the shader would otherwise multiply the texture by it.
  for (const auto& [cached, texture] : replacedColors_)
    if (SameColor(cached, color) && texture.Exists()) {
      mat->SetColor(engine::Color::White());
      mat->SetMainTexture(texture.Get());
      return true;
    }
  engine::Texture2D* texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false);
  texture->SetPixel(0, 0, color);
  texture->Apply();
  mat->SetColor(engine::Color::White());
  mat->SetMainTexture(texture);
  replacedColors_.emplace_back(color, texture);
  // Drops entries whose texture has gone, so the list does not grow with every colour ever
  // painted.
  std::erase_if(madeColorTextures_, [](const engine::Handle<engine::Texture2D>& t) { return !t.Exists(); });
  madeColorTextures_.emplace_back(texture);
  // The 1001st colour empties the whole cache instead of trimming it; a colour painted again later
  // simply gets a new texture.
  if (replacedColors_.size() > 1000) ClearReplacedColors();
  return true;
}

void MaterialsManager::ClearReplacedColors() {
  // A texture some material still shows stays with it; only the others are released.
  std::vector<const engine::Texture*> shown;
  if (engine::World* world = engine::World::CurrentOrNull())
    for (engine::Renderer* r : world->FindObjectsOfType<engine::Renderer>(true))
      for (engine::Material* m : r->GetSharedMaterials())
        if (m && m->GetMainTexture()) shown.push_back(m->GetMainTexture());
  for (const auto& entry : replacedColors_)
    if (engine::Texture2D* t = entry.second.Get(); t && std::find(shown.begin(), shown.end(), t) == shown.end())
      engine::Object::Destroy(t);
  // Textures spared above leave the cache as well. They stay in use, but a later painting in the
  // same colour makes another one.
  replacedColors_.clear();
}

// Serves as a static hook, so it has to work without a manager too: the colour is then set as
// given.
void MaterialsManager::SetColorWithCorrection(engine::Material* mat, const engine::Color& color) {
  if (!mat) return;
  MaterialsManager* manager = Instance();
  if (manager && manager->replaceColorWithTexture && manager->ReplaceMaterialColorWithTexture(mat, color)) return;
  mat->SetColor(manager && manager->applyColorCorrection ? CorrectColor(color, manager->colorCorrectionPercent) : color);
}

void MaterialsManager::SetEmissionMaterial(engine::SceneObject* go, const engine::Color& color, float factor) {
  if (!go) return;
  engine::Renderer* r = go->GetComponent<engine::Renderer>();
  engine::Material* m = r ? r->GetMaterial() : nullptr;
  if (!m) return;
  m->EnableKeyword("_EMISSION");
  // Factor 1 means the colour as it is; any other factor is an exponent of two. Factor 2 gives
  // four times the brightness, -1 half of it, and 0 again the plain colour.
  if (factor == 1) {
    m->SetColor("_EmissionColor", color);
  } else {
    const float k = std::pow(2.0f, factor);
    m->SetColor("_EmissionColor", {color.r * k, color.g * k, color.b * k, color.a});
  }
}

std::map<std::string, TextureContainer*> MaterialsManager::GetUsedLocalTextures() {
  std::map<std::string, TextureContainer*> out;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return out;
  for (FurnitureController* fc : world->FindObjectsOfType<FurnitureController>(true)) {
    for (MaterialContainer* mc : FurnitureMaterialContainers::Of(*fc).GetMaterials(true)) {
      TextureContainer* tc = mc ? mc->GetTextureContainer() : nullptr;
      if (!tc || !tc->textureData || !tc->textureData->isLocal) continue;
      // Object, material and texture names form the key. Two objects that agree in all three share
      // one entry, and the later one replaces the earlier.
      const std::string key = fc->GetSceneObject().GetName() + "_" + (mc->material ? mc->material->GetName() : "") +
                              "_" + tc->textureData->name;
      out[key] = tc;
      engine::Log::Info(key + " " + tc->url);
    }
  }
  return out;
}

/* DIAGNOSTICS */

void MaterialsManager::AnalyzeMaterial(const engine::Material* m) {
  if (!m) return;
  for (const std::string& name : m->GetTexturePropertyNames()) engine::Log::Info(name);
}

namespace {

// Logs the number of mesh filters, then each hit with its readable state. With nonReadable the
// name plays no part in the search and appears only in the closing error line.
void FindMeshes(const std::string& wanted, bool nonReadable) {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  std::vector<engine::MeshFilter*> filters = world->FindObjectsOfType<engine::MeshFilter>(true);
  engine::Log::Info(std::to_string(filters.size()));
  bool found = false;
  for (engine::MeshFilter* f : filters) {
    const engine::Mesh* mesh = f->GetSharedMesh();
    if (!mesh) continue;
    const bool hit = nonReadable ? !mesh->IsReadable()
                                 : mesh->GetName() == wanted || Contains(Lower(mesh->GetName()), Lower(wanted));
    if (!hit) continue;
    found = true;
    engine::Log::Info(f->GetSceneObject().GetName() + "::" + (mesh->IsReadable() ? "True" : "False"));
  }
  if (!found) engine::Log::Error("Mesh not found " + wanted);
}

}  // namespace

void MaterialsManager::TestFindMeshWithName() { FindMeshes(findMeshName, false); }
void MaterialsManager::TestFindAllMeshsWithName() { FindMeshes(findMeshName, false); }
void MaterialsManager::TestFindAllNonreadableMeshsWithName() { FindMeshes(findMeshName, true); }

/* MATERIAL SWAPPING */

void MaterialsManager::SetRenderer(engine::Renderer* r, engine::Material* material, bool copyTexture) {
  if (!IsSuitableRenderer(r) || !material) return;
  std::vector<engine::Material*> own = r->GetSharedMaterials();
  if (!own.empty()) {
    const std::string firstName = own.front() ? own.front()->GetName() : std::string();
    // The first slot's name tells whether a look is already on. Remembering the materials then
    // would overwrite the real ones with the look, and ResetMaterials could no longer bring them
    // back.
    const bool swapped = (simpleDiffuseMaterial.Exists() && Contains(firstName, simpleDiffuseMaterial->GetName())) ||
                         (unlitMaterial.Exists() && Contains(firstName, unlitMaterial->GetName()));
    if (!swapped) {
      std::vector<engine::Handle<engine::Material>> kept(own.begin(), own.end());
      // A renderer's slot is found by its address; an entry whose renderer has gone and whose
      // address was reused is taken over by the new renderer.
      const auto [at, added] = cacheIndex_.try_emplace(r, materialsCache_.size());
      if (added)
        materialsCache_.emplace_back(r, std::move(kept));
      else
        materialsCache_[at->second] = {engine::Handle<engine::Renderer>(r), std::move(kept)};
    }
  }
  const bool facade = _useTransparentFacades && r->GetSceneObject().GetComponent<Facade::FacadeObject>();
  const bool tabletopObject = Contains(LowerUtf8(r->GetSceneObject().GetName()), "столешница");
  std::vector<engine::Material*> swappedIn(own.size(), nullptr);
  for (std::size_t i = 0; i < own.size(); ++i) {
    try {
      engine::Material* slot = own[i];
      // Each slot gets a copy of its own that carries over colour, picture, offset and scale. The
      // 2D look relies on this; the transparent looks below are not considered for it.
      if (copyTexture) {
        engine::Material* copy = engine::Material::Create(*material);
        if (slot) {
          copy->SetColor(slot->GetColor());
          copy->SetMainTexture(slot->GetMainTexture());
          copy->SetMainTextureOffset(slot->GetMainTextureOffset());
          copy->SetMainTextureScale(slot->GetMainTextureScale());
        }
        swappedIn[i] = copy;
      } else if (facade && unlitTransparentFacadeMaterial.Exists()) {
        swappedIn[i] = unlitTransparentFacadeMaterial.Get();
      } else if (unlitTransparentTabletopMaterial.Exists() &&
                 (tabletopObject || (slot && Contains(LowerUtf8(slot->GetName()), "столешница")))) {
        swappedIn[i] = unlitTransparentTabletopMaterial.Get();
      } else if (slot && slot->HasProperty("_Color") && slot->GetColor().a < 1 && unlitTranparentMaterial.Exists()) {
        swappedIn[i] = unlitTranparentMaterial.Get();
      } else {
        swappedIn[i] = material;
      }
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MaterialsManager: slot ") + std::to_string(i) + ": " + e.what());
      // A slot that fails keeps its own material, and the others are still swapped.
      swappedIn[i] = own[i];
    }
  }
  r->SetSharedMaterials(swappedIn);
}

void MaterialsManager::SetRenderers(const std::vector<engine::Renderer*>& renderers, engine::Material* material,
                                    bool copyTexture) {
  for (engine::Renderer* r : renderers) SetRenderer(r, material, copyTexture);
}

void MaterialsManager::SetRenderers(engine::Material* material, bool copyTexture) {
  // The list is collected first; inactive objects are left out and so keep their own materials
  // throughout the mode.
  std::vector<engine::Renderer*> active;
  for (engine::Renderer* r : SceneRenderers(false))
    if (r->GetSceneObject().ActiveInHierarchy()) active.push_back(r);
  SetRenderers(active, material, copyTexture);
}

void MaterialsManager::ResetMaterials() {
  for (auto& [renderer, materials] : materialsCache_) {
    engine::Renderer* r = renderer.Get();
    if (!r) continue;  // destroyed while the mode was on
    std::vector<engine::Material*> back;
    back.reserve(materials.size());
    // A material destroyed meanwhile comes back as null instead of being skipped, so the remaining
    // ones keep their slots.
    for (const auto& m : materials) back.push_back(m.Get());
    r->SetSharedMaterials(back);
  }
  for (const auto& object : createdObjects)
    if (object.Exists())
      if (TexturesDependencies* deps = object->GetComponentInChildren<TexturesDependencies>(true)) deps->UpdateMaterials();
  // Both are cleared together, because the index holds positions in the cache vector.
  materialsCache_.clear();
  cacheIndex_.clear();
  createdObjects.clear();
}

/* OUTLINE */

bool MaterialsManager::IsOutlineEnabled() const {
  // With no effect on the camera this is always false, so SwitchWireframeMode then shows the
  // wireframe at every call.
  return edgeLinePostEffect.Exists() && edgeLinePostEffect->IsEnabled();
}

void MaterialsManager::SetEnableOutline(bool enable) {
  if (engine::Component* effect = edgeLinePostEffect.Get()) effect->SetEnabled(enable);
}

void MaterialsManager::SetActiveOutline(bool active) {
  if (GraphicQualitySettings* settings = graphicSettings_.Exists() ? graphicSettings_.Get() : GraphicQualitySettings::Instance()) {
    // FXAA and the post-processing volume are exchanged: with the outline on the first is on and
    // the second off, and the other way round afterwards.
    settings->SetActiveFXAA(active);
    settings->SetActivePostProccessVolume(!active);
  }
  SetEnableOutline(active);
  for (engine::Camera* c : {normalCamera.Get(), depthCamera.Get()}) {
    if (!c) continue;
    c->GetSceneObject().SetActive(active);
    c->SetEnabled(false);  // the effect renders them itself
    auto* target = c->GetSceneObject().GetComponent<engine::CameraTarget>();
    if (active) {
      if (!target) target = c->GetSceneObject().AddComponent<engine::CameraTarget>();
      target->SetTargetTexture(engine::RenderTexture::Create(1, 1, 24));
    } else if (target && target->GetTargetTexture()) {
      engine::RenderTexture* old = target->GetTargetTexture();
      // Detached before release, so the camera never refers to a destroyed target.
      target->SetTargetTexture(nullptr);
      old->Release();
      engine::Object::Destroy(old);
    }
  }
}

void MaterialsManager::DepthTexturesHack() {
  for (engine::Camera* c : {normalCamera.Get(), depthCamera.Get()}) {
    if (!c) continue;
    auto* target = c->GetSceneObject().GetComponent<engine::CameraTarget>();
    if (!target) target = c->GetSceneObject().AddComponent<engine::CameraTarget>();
    target->SetTargetTexture(engine::RenderTexture::Create(1, 1, 24));
  }
}

void MaterialsManager::SetOutlineMeshes() { CreateOutlineMesh(&GetSceneObject()); }

void MaterialsManager::CreateOutlineMesh(engine::SceneObject* go) {
  // The outline by meshes of their own is not drawn: the walk finds the meshes and builds nothing.
  if (go) (void)go->GetComponentsInChildren<engine::MeshFilter>(true);
}

/* VIEW MODES */

void MaterialsManager::ShowMetrics(bool show, bool update3d, bool objects) {
  // The metrics display is optional; without one the modes still change and only the measures are
  // missing.
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(show, update3d, objects);
}

void MaterialsManager::EnterWireframeSteps() {
  _isActive = true;
  // The selection outline has no highlighter in this build (an open seam), so none is hidden.
  if (useMeshesOutline) {
    SetOutlineMeshes();
  } else {
    // SetRenderer reads _useTransparentFacades during this call, so a mode that wants clear
    // facades has to set the flag before coming here.
    SetRenderers(unlitMaterial.Get(), false);
    SetActiveOutline(true);
  }
}

void MaterialsManager::ShowWireframeMode(bool update3dMetricks, bool showAllObjectsMetrics) {
  if (engine::SceneObject* c = container.Get()) c->SetActive(true);
  if (_isActive) {
    // With the mode already on only the measures are refreshed, and here for all objects, whatever
    // showAllObjectsMetrics says.
    ShowMetrics(true, update3dMetricks, true);
    return;
  }
  // Comes before the mode is entered: HideColorMetrics also hides a wireframe whose outline is on
  // and would undo the new mode.
  if (colorMetricsIsActive) HideColorMetrics();
  EnterWireframeSteps();
  ShowMetrics(true, update3dMetricks, showAllObjectsMetrics);
}

void MaterialsManager::ShowWireframeOnlyMode() {
  // A facade setting left by the transparent mode would otherwise carry over into the plain
  // wireframe.
  _useTransparentFacades = false;
  ShowWireframeOnlyMode(true);
}

void MaterialsManager::ShowWireframeOnlyMode(bool hideMetricks) {
  if (engine::SceneObject* c = container.Get()) c->SetActive(true);
  const bool wasOn = _isActive;
  if (!wasOn) {
    if (hideMetricks && colorMetricsIsActive) HideColorMetrics();
    EnterWireframeSteps();
  }
  // A fresh entry with hideMetricks false leaves the measures alone; calling it with the mode
  // already on always hides them.
  if (hideMetricks || wasOn) ShowMetrics(false, false, true);
}

void MaterialsManager::ShowWireframeWithTransparent() {
  withTransparentPending_ = true;
  StartTask(ShowWireframeWithTransparentCoroutine(engine::Handle<MaterialsManager>(this), false));
}

void MaterialsManager::ShowWireframeWithTransparentWithSize() {
  withTransparentPending_ = true;
  StartTask(ShowWireframeWithTransparentCoroutine(engine::Handle<MaterialsManager>(this), true));
  ShowMetrics(true, false, true);
}

engine::Task MaterialsManager::ShowWireframeWithTransparentCoroutine(engine::Handle<MaterialsManager> self,
                                                                     bool withSize) {
  (void)withSize;
  if (!self.Exists()) co_return;
  if (engine::SceneObject* c = self->container.Get()) c->SetActive(true);
  if (self->_isActive) {
    // A wireframe already on is left first: SetRenderer judges facades, tabletops and alpha by the
    // materials it finds, and must find the renderers' own. The wait lets the frame finish, after
    // which the manager may be gone.
    self->HideWireframeMode();
    self->withTransparentPending_ = true;
    co_await engine::EndOfFrame();
    if (!self.Exists()) co_return;
  }
  self->withTransparentPending_ = false;
  // Set only after HideWireframeMode, which clears this flag.
  self->_useTransparentFacades = true;
  self->ShowWireframeOnlyMode(false);
}

// Draws the outline over the real materials, so nothing is swapped. The separate flag lets
// HideWireframeModeOnly see that there is still an outline to switch off.
void MaterialsManager::ShowWireframeWithColor(bool hideMetricks) {
  if (engine::SceneObject* c = container.Get()) c->SetActive(false);
  if (_isActive) HideWireframeMode();
  if (hideMetricks && colorMetricsIsActive) HideColorMetrics();
  _useTransparentFacades = false;
  _isActiveColorAndWireframe = true;
  SetActiveOutline(true);
}

void MaterialsManager::ShowColorMetrics() {
  if (engine::SceneObject* c = container.Get()) c->SetActive(false);
  // The outline marks both wireframe kinds, so this one test restores the materials and ends
  // either of them before the measures appear.
  if (IsOutlineEnabled()) HideWireframeMode();
  colorMetricsIsActive = true;
  ShowMetrics(true, true, true);
}

void MaterialsManager::HideColorMetrics() {
  if (IsOutlineEnabled()) HideWireframeMode();
  colorMetricsIsActive = false;
  ShowMetrics(false, false, true);
  engine::Log::Info("HideColorMetrics");
}

void MaterialsManager::HideWireframeModeOnly() {
  if (engine::SceneObject* c = container.Get()) c->SetActive(false);
  // With neither mode on it stops here, so a 2D look put on by Set2dMaterials is not disturbed.
  if (!_isActive && !_isActiveColorAndWireframe) return;
  if (_2dMode && simpleDiffuseMaterial.Exists()) {
    // In 2D the real materials go back first, so the flat copies made next take colour and picture
    // from them and not from the wireframe look; the same pass remembers them again.
    ResetMaterials();
    SetRenderers(simpleDiffuseMaterial.Get(), true);
  } else {
    ResetMaterials();
  }
  SetActiveOutline(false);
  _isActive = false;
  _isActiveColorAndWireframe = false;
  _currentMaterial.Reset();
  _useTransparentFacades = false;
  for2dMetrics_ = false;
}

void MaterialsManager::HideWireframeMode() {
  // Read before the call below, which clears both flags; measures are hidden only if a mode was
  // really left.
  const bool on = _isActive || _isActiveColorAndWireframe;
  HideWireframeModeOnly();
  if (on) ShowMetrics(false, false, true);
}

void MaterialsManager::SwitchWireframeMode() {
  if (IsOutlineEnabled())
    HideWireframeMode();
  else
    ShowWireframeMode(true, true);
}

void MaterialsManager::SetActiveWireframeModeWithSize(bool active) {
  // Ends the transparent variant for either value of active. A plain wireframe is not ended by
  // false.
  if (_isActive && _useTransparentFacades) HideWireframeMode();
  if (active) ShowWireframeMode(true, true);
}

void MaterialsManager::SetActiveWireframeMode(bool active) {
  if (_isActive && _useTransparentFacades) HideWireframeMode();
  if (active) ShowWireframeOnlyMode();
}

void MaterialsManager::SetActiveColorMetricks(bool active) {
  if (active) ShowColorMetrics();
}

void MaterialsManager::SetActiveWireframeColorMode(bool active) {
  if (active) ShowWireframeWithColor(true);
}

void MaterialsManager::SetActiveWireframeTransparentMode(bool active) {
  if (active) ShowWireframeWithTransparent();
}

void MaterialsManager::ShowWireframeModeFor2dMetricks(bool show, bool update3dMetricks) {
  // Repeated calls stop here, so the saved state of the post-processing layer is not overwritten
  // by the value this mode itself has set.
  if (show == _isActive) return;
  const bool in3d = PlanManager::currentViewMode == PlanViewMode::_3D;
  engine::Camera* main = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  engine::PostProcessLayer* layer = main ? main->GetSceneObject().GetComponent<engine::PostProcessLayer>() : nullptr;
  if (show) {
    if (in3d && layer) {
      ambientOcclustionWasActive = layer->IsEnabled();
      layer->SetEnabled(false);
    }
    ShowWireframeMode(update3dMetricks, false);
    // Set after the mode is on; HideWireframeModeOnly clears it on the way out.
    for2dMetrics_ = true;
  } else {
    HideWireframeMode();
    if (in3d && layer) layer->SetEnabled(ambientOcclustionWasActive);
  }
}

void MaterialsManager::Set2dMaterials() {
  if (!switchMaterialIn2d) return;
  // The first call only records that it happened and swaps nothing, so the materials change from
  // the second call on.
  if (!_inited) {
    _inited = true;
    return;
  }
  // A wireframe takes precedence: the swap is not made and _2dMode stays false.
  if (_isActive || !simpleDiffuseMaterial.Exists()) return;
  SetRenderers(simpleDiffuseMaterial.Get(), true);
  _2dMode = true;
}

void MaterialsManager::Set3dMaterials() {
  if (!switchMaterialIn2d) return;
  _2dMode = false;
  // During a wireframe the remembered materials are left for its own exit. As _2dMode is already
  // false, that exit restores them without a flat look.
  if (!_isActive) ResetMaterials();
}

void MaterialsManager::ShowObjectsTitles(bool show) {
  // Stored even when nothing can be shown now, since objects added later follow this flag.
  markNotesIsActive = show;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || !setActiveMarkNote) return;
  for (RoomObject* ro : world->FindObjectsOfType<RoomObject>(false))
    if (!ro->IsComplexObject()) setActiveMarkNote(ro->GetSceneObject(), show);
}

void MaterialsManager::ShowMarkNotes(bool show) {
  ShowObjectsTitles(show);
  onMarkNotesNameSwitched.Invoke(show);
}

void MaterialsManager::ShowRooms2dMetricks(bool showInnerOutterWallsSize, bool showObjectgsMetrics) {
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get())
    metrics->UpdateRoomsMetrics(showInnerOutterWallsSize, showObjectgsMetrics);
}

void MaterialsManager::UpdateRooms2dMetricks(const engine::Camera* cam) {
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->UpdateLookRoomsMetrics(cam);
}

/* OBJECTS ENTERING THE SCENE */

void MaterialsManager::OnAddObject(engine::SceneObject& object) {
  // The task runs for seconds, so it gets handles to the manager and the object instead of
  // references that could dangle.
  StartTask(OnAddObjectCoroutine(engine::Handle<MaterialsManager>(this), engine::Handle<engine::SceneObject>(&object)));
}

bool MaterialsManager::IsCreated(const engine::SceneObject& object) const {
  // Used to keep an object from being entered twice when several tasks run for it.
  return std::any_of(createdObjects.begin(), createdObjects.end(),
                     [&](const engine::Handle<engine::SceneObject>& o) { return o.Get() == &object; });
}

namespace {

std::vector<engine::Renderer*> ActiveRenderers(engine::SceneObject& object) {
  std::vector<engine::Renderer*> out;
  for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(false))
    if (r->GetSceneObject().ActiveInHierarchy()) out.push_back(r);
  return out;
}

}  // namespace

engine::Task MaterialsManager::OnAddObjectCoroutine(engine::Handle<MaterialsManager> self,
                                                    engine::Handle<engine::SceneObject> object) {
  co_await engine::WaitForSeconds(1);
  // The manager or the object may have gone while the task waited: each step checks again.
  if (!self.Exists() || !object.Exists()) co_return;
  // Listeners hear of the object after one second; its look follows two seconds later, three after
  // it was added.
  self->onAddNewObject.Invoke(object.Get());
  co_await engine::WaitForSeconds(2);
  if (!self.Exists() || !object.Exists()) co_return;
  MaterialsManager& m = *self.Get();
  // The mode is read only now, after the waits, so the object joins whatever mode is on at this
  // moment. The outline is tested first, then the colour measures, then the 2D look.
  if (m.IsOutlineEnabled()) {
    if (!m.IsCreated(*object)) {
      // Kept so that ResetMaterials can also refresh the texture dependencies of objects that came
      // in while the outline was on.
      m.createdObjects.emplace_back(object.Get());
      if (m.useMeshesOutline)
        m.CreateOutlineMesh(object.Get());
      else
        m.SetRenderers(ActiveRenderers(*object), m.unlitMaterial.Get(), false);
    }
  } else if (m.colorMetricsIsActive) {
    m.StartTask(AddNextFrame(object));
  } else if (m._2dMode) {
    m.SetRenderers(ActiveRenderers(*object), m.simpleDiffuseMaterial.Get(), true);
  }
  // Apart from the modes above, so a new object gets its note in any of them.
  if (m.markNotesIsActive) m.StartTask(SetActiveMarkNoteNextFrame(object));
}

engine::Task MaterialsManager::AddNextFrame(engine::Handle<engine::SceneObject> object) {
  co_await engine::EndOfFrame();
  if (!object.Exists()) co_return;
  FurnitureController* furniture = object->GetComponentInChildren<FurnitureController>(true);
  RoomObject* room = furniture ? furniture->roomObject.Get() : nullptr;
  if (room) room->SetShowMetricsPersistent(true);
}

engine::Task MaterialsManager::SetActiveMarkNoteNextFrame(engine::Handle<engine::SceneObject> object) {
  co_await engine::WaitForSeconds(0.5f);
  if (!object.Exists() || !setActiveMarkNote) co_return;
  FurnitureController* furniture = object->GetComponentInChildren<FurnitureController>(true);
  RoomObject* room = furniture ? furniture->roomObject.Get() : nullptr;
  // The same exclusion of complex objects as in ShowObjectsTitles, so late arrivals are marked
  // like the rest.
  if (room && !room->IsComplexObject()) setActiveMarkNote(room->GetSceneObject(), true);
}

void MaterialsManager::ResetWarframe(bool delay, bool disable) {
  StartTask(ResetWarframeCoroutine(engine::Handle<MaterialsManager>(this), delay, disable));
}

engine::Task MaterialsManager::ResetWarframeCoroutine(engine::Handle<MaterialsManager> self, bool delay, bool disable) {
  if (delay) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  }
  // Without disable the task only waits. The manager is checked here because it may have gone
  // during the two frames.
  if (disable && self.Exists()) self->HideWireframeMode();
}

}  // namespace DuduverudIzeriv
