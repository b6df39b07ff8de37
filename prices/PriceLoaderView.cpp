#include "prices/PriceLoaderView.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "catalog/model/Furniture.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"
#include "prices/PriceLoaderController.h"
#include "prices/PriceManager.h"
#include "prices/PriceUi.h"

namespace DuduverudIzeriv {

/* PriceLoaderView */

void PriceLoaderView::SetCallbacks(std::function<void(const std::string&)> onPersonalPriceButton,
                                   std::function<void()> onDefaultPriceButton, std::function<void()> onDownloadExportPrice,
                                   std::function<void()> onPriceFromPersonalAccount) {
  onDownloadPersonalPrice.Clear();
  onDowloadOrdynaryPrice.Clear();
  onDownloadPriceFromPersonalAccount.Clear();
  if (onPersonalPriceButton) onDownloadPersonalPrice.Add(std::move(onPersonalPriceButton));
  if (onDefaultPriceButton) onDowloadOrdynaryPrice.Add(std::move(onDefaultPriceButton));
  if (onPriceFromPersonalAccount) onDownloadPriceFromPersonalAccount.Add(std::move(onPriceFromPersonalAccount));
  onExport_ = std::move(onDownloadExportPrice);
  // One listener of the button for the dialog's life; it runs only the latest export callback.
  if (engine::ui::Button* button = downloadExportTemplate.Get(); button && !exportBound_) {
    engine::Handle<PriceLoaderView> self(this);
    button->onClick.AddListener([self] {
      if (self.Exists() && self->onExport_) self->onExport_();
    });
    exportBound_ = true;
  }
}

void PriceLoaderView::OnDownloadPersonalPrice() {
  const std::string key = priceKey.Exists() ? priceKey->GetText() : std::string();
  onDownloadPersonalPrice.Invoke(key);
}

void PriceLoaderView::OnDowloadOrdynaryPrice() { onDowloadOrdynaryPrice.Invoke(); }

void PriceLoaderView::OnDownloadPriceFromPersonalAccount() { onDownloadPriceFromPersonalAccount.Invoke(); }

void PriceLoaderView::SetLoadPriceText() {
  SetText(loadFileText);
  SetActiveDownloadExportTemplateButton(true);
  if (engine::ui::Toggle* toggle = updateAfterLoad.Get()) toggle->GetSceneObject().SetActive(true);
}

void PriceLoaderView::SetUpdateJsonText() {
  SetText(updateJsonText);
  SetActiveDownloadExportTemplateButton(false);
  if (engine::ui::Toggle* toggle = updateAfterLoad.Get()) toggle->GetSceneObject().SetActive(false);
}

void PriceLoaderView::SetText(const PriceViewText& text) {
  if (title.Exists()) title->SetText(text.titleText);
  if (inputHint.Exists()) inputHint->SetText(text.inputHintText);
  if (downloadButtonText.Exists()) downloadButtonText->SetText(text.downloadButtonText);
  if (downloadOrndynartyPriceText.Exists()) downloadOrndynartyPriceText->SetText(text.downloadOrndynartyPriceText);
}

void PriceLoaderView::SetActiveDownloadOrdynaryPrice(bool active) {
  if (downloadOrdynaryPriceButton.Exists()) downloadOrdynaryPriceButton->SetActive(active);
}

void PriceLoaderView::SetActiveDownloadExportTemplateButton(bool active) {
  if (engine::ui::Button* button = downloadExportTemplate.Get()) button->GetSceneObject().SetActive(active);
}

bool PriceLoaderView::UpdateAfterLoadStatus() const {
  const engine::ui::Toggle* toggle = updateAfterLoad.Get();
  return toggle && toggle->GetIsOn();
}

/* UploadWebPriceView */

namespace {

constexpr std::size_t kMaxPickedBytes = PriceLoaderController::kMaxUploadBytes;

// The picked file's bytes; nullopt (with the user told) when it cannot be read or is too large.
std::optional<std::string> ReadPicked(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxPickedBytes) {
    engine::Log::Error("[UploadWebPriceView] The picked file cannot be taken: " + path);
    engine::ui::DialogManager::ShowToast(ec ? "Не удалось прочитать файл" : "Файл слишком большой");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    engine::ui::DialogManager::ShowToast("Не удалось прочитать файл");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

void UploadWebPriceView::OnStart() {
  if (!exelManager.Exists()) exelManager = ExelManager::Instance();
}

void UploadWebPriceView::PickSpreadsheet(const char* extension) {
  engine::Handle<UploadWebPriceView> self(this);
  // The desktop: the open dialog for a price spreadsheet.
  if (!PhoneFilePicker::CanPick()) {
    if (ExelManager* manager = exelManager.Exists() ? exelManager.Get() : ExelManager::Instance())
      manager->TestUpdatePriceFromExcelRemote();
    return;
  }
  PhoneFilePicker::PickFile({extension}, [self](const std::string& path) {
    if (path.empty() || !self.Exists()) return;
    const std::optional<std::string> bytes = ReadPicked(path);
    ExelManager* manager = self->exelManager.Exists() ? self->exelManager.Get() : ExelManager::Instance();
    if (!bytes || !manager) return;
    manager->UpdatePriceFromExcelRemote(
        UtilsFiles::ToBase64({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}), path);
  });
}

void UploadWebPriceView::OnUploadXls() { PickSpreadsheet("xls"); }
void UploadWebPriceView::OnUploadXlsx() { PickSpreadsheet("xlsx"); }

void UploadWebPriceView::OnUploadJson() {
  engine::Handle<UploadWebPriceView> self(this);
  // The desktop: the open dialog for a JSON price file.
  if (!PhoneFilePicker::CanPick()) {
    if (ExelManager* manager = exelManager.Exists() ? exelManager.Get() : ExelManager::Instance())
      manager->TestUpdatePriceFromJson();
    return;
  }
  PhoneFilePicker::PickFile({"json"}, [self](const std::string& path) {
    if (path.empty() || !self.Exists()) return;
    const std::optional<std::string> text = ReadPicked(path);
    ExelManager* manager = self->exelManager.Exists() ? self->exelManager.Get() : ExelManager::Instance();
    if (text && manager) manager->UpdatePriceFromJson(*text);
  });
}

/* PriceEditorForm */

void PriceEditorForm::ShowPriceEditor(Furniture* fur) {
  if (!fur) return;
  if (price.Exists()) price->SetTextWithoutNotify(fur->GetPrice());
  if (title.Exists()) title->SetText(fur->name);
  GetSceneObject().SetActive(true);
}

void PriceEditorForm::ClosePanel() {
  const std::string text = price.Exists() ? price->GetText() : std::string();
  PriceManager* manager = priceManager.Exists() ? priceManager.Get() : PriceManager::Instance();
  if (manager) manager->SetPrice(text);
  if (OnExit) {
    const std::function<void(const std::string&)> exit = std::move(OnExit);
    OnExit = nullptr;
    exit(text);
  }
  GetSceneObject().SetActive(false);
}

void PriceEditorForm::ResetPrice() {
  PriceManager* manager = priceManager.Exists() ? priceManager.Get() : PriceManager::Instance();
  if (manager && price.Exists()) price->SetTextWithoutNotify(manager->ResetPrice());
}

/* THE WINDOWS */

void CreatePriceWindows(engine::SceneObject& canvas) {
  using namespace price_ui;
  constexpr float kWidth = 420;
  {
    engine::SceneObject& window = AddWindow(canvas, "PriceLoaderView", {kWidth, 330});
    auto* view = window.AddComponent<PriceLoaderView>();
    view->panel = &window;
    const engine::Handle<PriceLoaderView> self(view);
    view->title = &AddText(window, "Title", "", -kPad, kWidth);
    view->inputHint = &AddText(window, "Hint", "", -kPad - 34, kWidth);
    view->priceKey = &AddInput(window, "PriceKey", {kPad, -kPad - 64}, kWidth - 2 * kPad);
    engine::SceneObject& key = AddButton(window, "Загрузить по ключу", {kPad, -kPad - 104}, kWidth - 2 * kPad, [self] {
      if (self.Exists()) self->OnDownloadPersonalPrice();
    });
    view->downloadButtonText = ButtonLabel(key);
    engine::SceneObject& ordinary = AddButton(window, "Цены компании", {kPad, -kPad - 144}, kWidth - 2 * kPad, [self] {
      if (self.Exists()) self->OnDowloadOrdynaryPrice();
    });
    view->downloadOrdynaryPriceButton = &ordinary;
    view->downloadOrndynartyPriceText = ButtonLabel(ordinary);
    engine::SceneObject& exportButton = CreateLabelledButton(window, "Шаблон выгрузки", {}, {0, 1});
    Place(exportButton, {kPad, -kPad - 184}, {kWidth - 2 * kPad, kRow});
    view->downloadExportTemplate = exportButton.AddComponent<engine::ui::Button>();
    AddButton(window, "Из личного кабинета", {kPad, -kPad - 224}, kWidth - 2 * kPad, [self] {
      if (self.Exists()) self->OnDownloadPriceFromPersonalAccount();
    });
    view->updateAfterLoad = &AddToggle(window, "Применить после загрузки", {kPad, -kPad - 264}, 250);
    AddButton(window, "Закрыть", {kWidth - kPad - 110, -kPad - 264}, 110, [self] {
      if (self.Exists()) self->Hide();
    });
    window.SetActive(false);
    if (PriceLoaderController* loader = PriceLoaderController::Instance()) loader->priceLoaderView = view;
  }
  {
    engine::SceneObject& window = AddWindow(canvas, "UploadWebPriceView", {kWidth, 220});
    auto* view = window.AddComponent<UploadWebPriceView>();
    view->panel = &window;
    const engine::Handle<UploadWebPriceView> self(view);
    AddText(window, "Title", "Загрузка своих цен", -kPad, kWidth);
    AddButton(window, "Файл .xls", {kPad, -kPad - 40}, kWidth - 2 * kPad, [self] {
      if (self.Exists()) self->OnUploadXls();
    });
    AddButton(window, "Файл .xlsx", {kPad, -kPad - 80}, kWidth - 2 * kPad, [self] {
      if (self.Exists()) self->OnUploadXlsx();
    });
    AddButton(window, "Файл .json", {kPad, -kPad - 120}, kWidth - 2 * kPad, [self] {
      if (self.Exists()) self->OnUploadJson();
    });
    AddButton(window, "Закрыть", {kPad, -kPad - 160}, 110, [self] {
      if (self.Exists()) self->Hide();
    });
    window.SetActive(false);
  }
  {
    engine::SceneObject& window = AddWindow(canvas, "PriceEditorForm", {kWidth, 160});
    auto* form = window.AddComponent<PriceEditorForm>();
    form->priceManager = PriceManager::Instance();
    form->title = &AddText(window, "Title", "", -kPad, kWidth);
    form->price = &AddInput(window, "Price", {kPad, -kPad - 40}, kWidth - 2 * kPad);
    const engine::Handle<PriceEditorForm> self(form);
    AddButton(window, "Сбросить", {kPad, -kPad - 84}, 150, [self] {
      if (self.Exists()) self->ResetPrice();
    });
    AddButton(window, "Сохранить", {kWidth - kPad - 150, -kPad - 84}, 150, [self] {
      if (self.Exists()) self->ClosePanel();
    });
    window.SetActive(false);
  }
}

}  // namespace DuduverudIzeriv
