#pragma once
// FAQPanelEnter: the help panel popup; offers the online manual when a set cannot be loaded.
// Lifecycle: OnStart (generator's loaded event, manual address), OnDestroy (leaves it); pointer
// enter and exit hide and show the two button images.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class FAQToggleGenerator;

class FAQPanelEnter : public PopupPanel, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerExitHandler {
 public:
  static constexpr const char* kAtStartKey = "FAQAtStart";

  engine::Handle<FAQToggleGenerator> fAQToggleGenerator;
  std::vector<engine::Handle<engine::SceneObject>> buttons;  // images hidden while the pointer is over
  engine::Handle<engine::SceneObject> leftButton;
  std::string pdfHelpOnlinePath;
  bool notOpenPdf = false;  // the next failed download does not offer the manual
  bool showen = false;

  void Show() override;
  void Hide() override;
  void OnFaqLoaded(bool success);
  // "Руководство будет открыто в текущей вкладке. Убедитесь, что сохранили проект." / "Открыть" / "Внимание!"
  void OpenPdfFAQ();
  void ShowByButton();
  void ShowLeftButton(bool show);
  // Writes "FAQAtStart": 1 for true, -1 for false.
  void ShowAtStart(bool hide);
  // Does nothing: the help opens from its button only; "FAQAtStart" is kept but decides nothing.
  void ShowAtStart() {}
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetButtonImages(bool enabled);
  engine::Delegate<void(bool)> loadedHandler_;
};

}  // namespace DuduverudIzeriv
