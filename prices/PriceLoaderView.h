#pragma once
// The price loading windows: the price-loading dialog of the price loader (PriceLoaderView, in a
// file mode and a JSON mode), the window that uploads a price file picked on the device
// (UploadWebPriceView), the price editor of one catalog item (PriceEditorForm), and two components
// without behaviour of their own (RefreshPriceWindow, PriceServerUpdateController).
// CreatePriceWindows builds them under a canvas; their layout is this build's scene data.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class ExelManager;
class PriceManager;
struct Furniture;

class PriceLoaderView : public PopupPanel {
 public:
  struct PriceViewText {
    std::string titleText;
    std::string inputHintText;
    std::string downloadButtonText;
    std::string downloadOrndynartyPriceText;
  };

  engine::Handle<engine::ui::InputField> priceKey;
  engine::Handle<engine::SceneObject> downloadOrdynaryPriceButton;
  engine::Handle<engine::ui::Button> downloadExportTemplate;  // may be absent
  engine::Handle<engine::ui::Toggle> updateAfterLoad;         // may be absent
  engine::Handle<engine::ui::Text> title, inputHint, downloadButtonText, downloadOrndynartyPriceText;
  PriceViewText loadFileText{"Загрузка цен", "Ключ цен", "Загрузить по ключу", "Загрузить цены компании"};
  PriceViewText updateJsonText{"Обновление цен", "Ключ цен", "Обновить по ключу", "Обновить цены компании"};
  engine::Event<const std::string&> onDownloadPersonalPrice;
  engine::Event<> onDowloadOrdynaryPrice;
  engine::Event<> onDownloadPriceFromPersonalAccount;

  // Replaces the three events' subscribers (one each) and the export-template button's action.
  void SetCallbacks(std::function<void(const std::string&)> onPersonalPriceButton, std::function<void()> onDefaultPriceButton,
                    std::function<void()> onDownloadExportPrice, std::function<void()> onPriceFromPersonalAccount);
  void OnDownloadPersonalPrice();
  void OnDowloadOrdynaryPrice();
  void OnDownloadPriceFromPersonalAccount();
  void SetLoadPriceText();
  void SetUpdateJsonText();
  void SetText(const PriceViewText& text);
  void SetActiveDownloadOrdynaryPrice(bool active);
  void SetActiveDownloadExportTemplateButton(bool active);
  bool UpdateAfterLoadStatus() const;

 private:
  std::function<void()> onExport_;
  bool exportBound_ = false;
};

class UploadWebPriceView : public PopupPanel {
 public:
  engine::Handle<ExelManager> exelManager;
  void OnUploadXls();
  void OnUploadJson();
  void OnUploadXlsx();

 protected:
  void OnStart() override;

 private:
  void PickSpreadsheet(const char* extension);
};

class PriceEditorForm : public engine::Component {
 public:
  engine::Handle<PriceManager> priceManager;
  engine::Handle<engine::ui::InputField> price;
  engine::Handle<engine::ui::Text> title;
  std::function<void(const std::string&)> OnExit;

  void ShowPriceEditor(Furniture* fur);
  void ClosePanel();
  void ResetPrice();
};

class RefreshPriceWindow : public PopupPanel {};

class PriceServerUpdateController : public engine::Component {};

// Builds the price-loading dialog, the upload window and the price editor under `canvas` (each
// hidden) and hands the dialog to the price loader when there is one.
void CreatePriceWindows(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
