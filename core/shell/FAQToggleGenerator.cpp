/*
 * Loads help slide sets on demand and turns the current one into toggles. InitFAQPanel looks for
 * the current kind among the sets already held, and a miss starts LoadSet, which fetches the
 * package, has it built and ends in FinishLoad. FinishLoad stores the set and calls
 * SwitchFAQPanel, whose new lookup finds it and fills the panel, toggles and selection. The
 * loading_ flag keeps it to one download at a time, and FinishLoad clears it on success and
 * failure alike.
 */
#include "core/shell/FAQToggleGenerator.h"

#include <memory>
#include <optional>
#include <string>

#include "content/BundlesLoader.h"
#include "content/LocalContent.h"
#include "core/shell/FAQPanelEnter.h"
#include "core/shell/FAQToggleItem.h"
#include "core/shell/FAQToggleSelection.h"
#include "core/shell/HelpPackage.h"
#include "core/shell/SlideObjectContainer.h"
#include "core/utils/UIExtensions.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// The download runs on the always-alive host: a failure switches the generator's own object
// off, which would otherwise stop the task from inside itself.
engine::Task LoadSet(engine::Handle<FAQToggleGenerator> self, FAQType type, std::string url) {
  std::string error, bytes;
  SmallLoader::Show();
  if (LocalContent::IsLocal(url)) {
    // A content root that is a local folder: the package is read from it, a frame later.
    co_await engine::NextFrame();
    // The generator may be destroyed during a wait, so the handle is tested after each one, before
    // it is used again.
    if (!self.Exists()) co_return;
    std::optional<std::string> text = LocalContent::Read(url, HelpPackage::kMaxPackageBytes, error);
    if (text) bytes = std::move(*text);
  } else {
    // Version -1 goes to the cached request when there is no BundlesLoader to ask.
    std::int64_t version = -1;
    if (BundlesLoader* bundles = BundlesLoader::Instance()) bundles->TryGetFileVersion(url, version);
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::GetCached(url, version);
    request->Send();
    while (!request->Poll()) {
      SmallLoader::SetProgress("FAQ", request->DownloadProgress());
      co_await engine::NextFrame();
      if (!self.Exists()) co_return;
    }
    if (request->HasError()) error = request->Error();
    else bytes = request->Text();
  }
  engine::SceneObject* root = nullptr;
  // An empty error text is the mark of success up to here; Build then reports its own failure
  // through the same string.
  if (error.empty()) {
    root = HelpPackage::Build(bytes, error);
    if (root && root->GetComponent<SlideObjectContainer>()->slideObject.type != type) {
      // A set of another kind would be asked for again and again.
      engine::Object::DestroyImmediate(root);
      root = nullptr;
      error = "the help package holds another help set";
    }
  }
  // Success and failure meet here, so loading_ is cleared and the loader hidden in one place.
  self->FinishLoad(root, url, error);
}

}  // namespace

const char* FAQToggleGenerator::TypeName(FAQType type) { return type == FAQType::Cupboard ? "Cupboard" : "Planer"; }

std::string FAQToggleGenerator::PackageUrl(FAQType type) const {
  // With folder "help" and the kind Cupboard, the part after the server address is
  // /help/Cupboard2019_android.
  return HttpConfigController::ResourcesServerAddress() + "/" + folder + "/" + TypeName(type) + "2019" + "_android";
}

void FAQToggleGenerator::OnStart() {
  Init();
  defaulYoutubeUrl = HttpConfigController::DefaulYoutubeUrl();
}

void FAQToggleGenerator::Init() {
  InitFAQPanel();
  // Toggles are made from Slides, which InitFAQPanel fills, so the order matters. If the set is
  // not loaded yet, FinishLoad builds them later.
  CreateToggles();
  if (!FAQToggleSelection.Exists()) FAQToggleSelection = GetComponent<DuduverudIzeriv::FAQToggleSelection>();
}

void FAQToggleGenerator::InitFAQPanel() {
  const SlideObject* found = nullptr;
  for (const SlideObject& set : faqObjects) {
    if (set.type == currentFAQ) {
      found = &set;
      break;
    }
  }
  if (!found) {
    // A request made during a download starts nothing new. The changed currentFAQ is not lost,
    // because FinishLoad looks it up at the end.
    if (!loading_) {
      loading_ = true;
      engine::World::Current().AlwaysAliveHost().StartTask(
          LoadSet(engine::Handle<FAQToggleGenerator>(this), currentFAQ, PackageUrl(currentFAQ)));
    }
    // Until the set arrives, the panel on show and Slides stay as they were.
    return;
  }
  if (currentFAQPanel.Exists()) currentFAQPanel->SetActive(false);
  currentFAQPanel = found->panel;
  if (currentFAQPanel.Exists()) currentFAQPanel->SetActive(true);
  Slides = found->slides;
}

void FAQToggleGenerator::CreateToggles() {
  UIExtensions::ClearSceneObjects(toggles);
  if (!ToggleImage.Exists()) return;
  for (const auto& slide : Slides) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(ToggleImage->GetSceneObject(), nullptr);
    if (togglePanel.Exists()) copy->GetTransform().SetParent(&togglePanel->GetSceneObject().GetTransform(), false);
    copy->GetTransform().SetLocalScale({1, 1, 1});
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<FAQToggleItem>()) item->SetSlide(slide.Get());
    toggles.emplace_back(copy);
  }
}

void FAQToggleGenerator::SwitchFAQPanel(FAQType faq) {
  currentFAQ = faq;
  InitFAQPanel();
  CreateToggles();
  if (FAQToggleSelection.Exists()) FAQToggleSelection->InitItens();
}

void FAQToggleGenerator::OnFaqLoaded(bool success) {
  // Listeners hear the result before the container changes; FAQPanelEnter uses it to close itself
  // and offer the manual after a failure.
  onFaqLoaded.Invoke(success);
  if (container.Exists()) container->SetActive(success);
}

void FAQToggleGenerator::FinishLoad(engine::SceneObject* root, const std::string& url, const std::string& error) {
  loading_ = false;
  if (!root) {
    engine::Log::Error("Fail to load from URL " + url + " " + error);
    SmallLoader::Hide();
    OnFaqLoaded(false);
    // Switching the own object off comes last, after the listeners have been told.
    GetSceneObject().SetActive(false);
    return;
  }
  UpdateShaders(root);
  if (faqPanel.Exists()) root->GetTransform().SetParent(&faqPanel->GetSceneObject().GetTransform(), false);
  root->GetTransform().SetLocalScale({1, 1, 1});
  if (auto* rect = root->GetComponent<engine::ui::RectTransform>()) {
    // Anchors in opposite corners with zero offsets make the root fill its parent and follow its
    // size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  auto* container = root->GetComponent<SlideObjectContainer>();
  // The set must be in faqObjects before SwitchFAQPanel below, or the lookup would miss it and
  // start the download again.
  faqObjects.push_back(container->slideObject);
  // The callbacks belong to the loaded container, so they capture handles and do nothing once
  // their target is gone.
  engine::Handle<DuduverudIzeriv::FAQToggleSelection> selection = FAQToggleSelection;
  container->onGoToSlide.Add([selection](int index) {
    if (selection.Exists()) selection->SelectToggleItem(index);
  });
  engine::Handle<FAQPanelEnter> panel = fAQPanelEnter;
  container->onButtonOpenClicked.Add([panel] {
    if (panel.Exists()) panel->OpenPdfFAQ();
  });
  for (const auto& slide : container->slideObject.slides) {
    if (!slide.Exists()) continue;
    if (auto* rect = slide->GetComponent<engine::ui::RectTransform>()) {
      // On a slide stretched over its parent, the default offsets leave margins of 40 on the left
      // and right, 50 below and 100 above.
      rect->SetOffsetMin({offsetMin.x, offsetMin.y});
      rect->SetOffsetMax({offsetMax.x, offsetMax.y});
    }
  }
  if (container->youtubeUrl.empty()) container->youtubeUrl = defaulYoutubeUrl;
  SmallLoader::Hide();
  OnFaqLoaded(true);
  // currentFAQ may have changed during the download. In that case this call does not find the new
  // kind and starts its download, while the set just stored waits in faqObjects.
  SwitchFAQPanel(currentFAQ);
}

// Swaps each material's shader for the one the running program finds by name. Names holding
// "Standard", and empty names, become "Transparent" when the colour's alpha is below 1 and
// "Diffuse" otherwise: alpha 0.5 gives "Transparent", alpha 1 gives "Diffuse". Other names are
// looked up unchanged. Inactive objects are included, since slides may be hidden at this point.
void FAQToggleGenerator::UpdateShaders(engine::SceneObject* object) {
  if (!object) return;
  for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
    for (engine::Material* material : renderer->GetSharedMaterials()) {
      if (!material || !material->GetShader()) continue;
      std::string name = material->GetShader()->GetName();
      if (name.empty()) name = "Standard";
      const bool transparent = material->HasProperty("_Color") && material->GetColor("_Color").a < 1.0f;
      const std::string wanted = name.find("Standard") != std::string::npos ? (transparent ? "Transparent" : "Diffuse") : name;
      engine::Shader* shader = engine::Shader::Find(wanted);
      if (!shader) {
        engine::Log::Warning("unable to refresh shader: " + wanted + " in material " + material->GetName());
        // Without a replacement the material keeps the shader it came with.
        continue;
      }
      material->SetShader(shader);
      // The properties are asked again because the shader has just changed; transparent still
      // holds the answer from before the swap.
      if (material->HasProperty("_Color") && material->HasProperty("_Mode") && transparent)
        Utils::SetTransparentRenderMode(material);
    }
  }
}

}  // namespace DuduverudIzeriv
