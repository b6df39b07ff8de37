#pragma once
// FAQToggleGenerator: downloads the help slide sets (one package per set), keeps the loaded ones
// and builds one toggle per slide of the set on show. Uses the Singleton creation step and
// OnStart (asks for the current set).

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "core/shell/SlideObject.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class FAQPanelEnter;
class FAQToggleSelection;
class FAQToggleItem;

class FAQToggleGenerator : public Singleton<FAQToggleGenerator> {
 public:
  engine::Handle<FAQToggleItem> ToggleImage;  // toggle template
  engine::Handle<engine::ui::RectTransform> faqPanel;
  engine::Handle<engine::ui::RectTransform> togglePanel;
  std::vector<engine::Handle<engine::SceneObject>> Slides;
  engine::Handle<FAQPanelEnter> fAQPanelEnter;
  engine::Handle<engine::SceneObject> container;
  std::vector<SlideObject> faqObjects;
  FAQType currentFAQ = FAQType::Planer;
  engine::Handle<DuduverudIzeriv::FAQToggleSelection> FAQToggleSelection;
  engine::Handle<engine::SceneObject> currentFAQPanel;
  std::vector<engine::Handle<engine::SceneObject>> toggles;
  std::string folder;
  engine::Vector3 offsetMin{40, 50, 0};
  engine::Vector3 offsetMax{-40, -100, 0};
  std::string defaulYoutubeUrl;
  engine::Event<bool> onFaqLoaded;

  void Init();
  void InitFAQPanel();
  void CreateToggles();
  // Stores the kind and shows that help set.
  virtual void SwitchFAQPanel(FAQType faq);
  bool IsReadyToShow() const { return currentFAQPanel.Exists(); }
  static void UpdateShaders(engine::SceneObject* object);
  void OnFaqLoaded(bool success);
  // The package address of a set: resources address, "/", folder, "/", name, "2019", "_android".
  std::string PackageUrl(FAQType type) const;
  static const char* TypeName(FAQType type);

  // End of a set's download: the built root, or null with the error.
  void FinishLoad(engine::SceneObject* root, const std::string& url, const std::string& error);

 protected:
  void OnStart() override;

 private:
  bool loading_ = false;
};

}  // namespace DuduverudIzeriv
