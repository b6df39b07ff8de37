// The price loader's legacy price-server flows: a price key posted to the price server, whose
// answer names a file to download (an Excel price file, or a JSON price for one router) or
// carries the file inline. The form goes out with its fields in order: "companyName",
// "companyKey", "json".

#include <exception>
#include <memory>

#include "content/CatalogLoader.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/ApiPriceController.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/PriceLoaderController.h"
#include "prices/PriceLoaderMessages.h"
#include "prices/PriceLoaderView.h"

namespace DuduverudIzeriv {

using namespace price_messages;

namespace {

constexpr const char* kServerFileError = "Ошибка при загрузке файла с сервера";
// 128 shifted left by 20 is 134,217,728 bytes, or 128 MiB. The limit covers the form's answer,
// which may carry a file inline, as well as the separately downloaded files.
constexpr std::size_t kMaxAnswerBytes = 128u << 20;

// Sends the form and passes the outcome to the controller's handlers. The parameters are taken by
// value because the coroutine outlives the call that creates it, and references to the caller's
// locals would dangle after the first suspension.
engine::Task PostForm(engine::Handle<PriceLoaderController> self, std::string url, engine::WebRequest::FormFields fields,
                      bool json) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, fields);
  request->SetMaxBodySize(kMaxAnswerBytes);
  co_await request->SendWebRequest();
  // Resolved after the wait, since the controller may have been destroyed while the request was
  // running.
  PriceLoaderController* loader = self.Get();
  if (!loader) co_return;
  HttpResult result(request->Text(), request->Error());
  result.responseCode = request->ResponseCode();
  // A transport error takes precedence over the kind of request. Otherwise the json flag must
  // match the one sent in the form, as it decides whether the answer is read as a price to apply
  // or a file to save.
  if (request->HasError())
    loader->OnErrorPrice(result);
  else if (json)
    loader->UpdatePriceFromJson(result);
  else
    loader->OnResultPrice(result);
}

}  // namespace

// Empty text and a parse exception give the same nullopt, so callers have one failure case to test
// and need no try block.
std::optional<PriceRequestResult> PriceRequestResult::Read(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return engine::JsonUtility::FromJson<PriceRequestResult>(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void PriceLoaderController::OnEmptyKey() { Alert("Вы не ввели ключ шаблона", "Пустой ключ шаблона"); }

void PriceLoaderController::OnPriceDownloadStatusError(const std::string& message) {
  Alert("Ошибка при загрузке файла с ценами. " + message, "Ошибка");
}

void PriceLoaderController::PostToOldServer(const std::string& key, bool json) {
  // Checked before the loader is shown, so an empty key leaves nothing on screen but the alert.
  if (key.empty()) {
    OnEmptyKey();
    return;
  }
  const CatalogLoader* loader = catalogLoader.Exists() ? catalogLoader.Get() : CatalogLoader::Instance();
  // The form's "companyName" field carries the loader's CompanyPath(), whereas the price API
  // requests use CompanyName(). Without a loader it is sent empty.
  const std::string company = loader ? loader->CompanyPath() : std::string();
  engine::WebRequest::FormFields fields = {{"companyName", company}, {"companyKey", key}, {"json", json ? "1" : "0"}};
  ShowLoader(json ? "Обновляем цены" : "Загружаем файл с ценами");
  StartTask(PostForm(engine::Handle<PriceLoaderController>(this), HttpConfigController::PriceServerAddress(),
                     std::move(fields), json));
}

void PriceLoaderController::DownloadPriceFromOldServer(const std::string& key) { PostToOldServer(key, false); }

void PriceLoaderController::UpdateJsonPriceByKeyFromOldServer(const std::string& key) { PostToOldServer(key, true); }

void PriceLoaderController::OnResultPrice(const HttpResult& httpResult) {
  HideLoader();
  const std::optional<PriceRequestResult> answer = PriceRequestResult::Read(httpResult.text);
  // The order of the tests matters: a reported error comes first, then inline bytes, then a file
  // to fetch. An answer that cannot be read fails all three and ends in the alert at the bottom.
  if (answer && answer->result == "Error") {
    OnPriceDownloadStatusError(answer->message);
    return;
  }
  if (answer && !answer->bytes.empty()) {
    // Saved where the save-file dialog says; the phone build has none, and the flow ends here.
    SaveExcelPriceFileToLocal(answer->bytes, answer->routerName, "*." + answer->format);
    return;
  }
  if (answer && !answer->file.empty()) {
    // The file name is copied into the coroutine's parameter, so the task does not depend on the
    // local answer. DownloadPriceFile shows its own loader again after the one hidden above.
    StartTask(DownloadPriceFile(answer->file));
    return;
  }
  engine::Log::Error("parce file price error " + httpResult.text);
  Alert(kServerFileError, "Ошибка");
}

void PriceLoaderController::UpdatePriceFromJson(const HttpResult& httpResult) {
  HideLoader();
  const std::optional<PriceRequestResult> answer = PriceRequestResult::Read(httpResult.text);
  // An unreadable answer is written to the log without an alert, unlike in OnResultPrice.
  if (!answer) {
    engine::Log::Warning("[PriceLoaderController] The price server's answer gives no record");
    return;
  }
  if (answer->result == "Error") {
    OnPriceDownloadStatusError(answer->message);
    return;
  }
  StartTask(DownloadJsonPrice(answer->file, answer->routerName));
}

void PriceLoaderController::OnErrorPrice(const HttpResult&) {
  HideLoader();
  Alert(kServerFileError, "Ошибка");
}

// The counterpart for OnLoadPriceDataXls, whose client reports a plain string; the HttpResult
// version above serves PostForm. In both the error text stays out of the alert.
void PriceLoaderController::OnErrorPrice(const std::string&) {
  HideLoader();
  Alert(kServerFileError, "Ошибка");
}

engine::Task PriceLoaderController::DownloadPriceFile(std::string filePath) {
  ShowLoader("Загружаем файл с ценами");
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(filePath);
  request->SetMaxBodySize(kMaxAnswerBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Fail to load file from URL " + filePath + " " + request->Error());
    Toast(kServerFileError);
    HideLoader();
    co_return;
  }
  // The loader is not left over the save dialog; the price is taken in once the file is kept.
  HideLoader();
  engine::Handle<PriceLoaderController> self(this);
  // The answer's router name is not passed to this task, so the name is left empty, "Прайс.xlsx"
  // is suggested, and the manager receives the path alone. Applying the file again depends on the
  // view's setting.
  SaveExcelPriceFileToLocal(request->Bytes(), "", "*.xlsx", [self](const std::string& path) {
    if (!self.Exists() || path.empty()) return;
    const PriceLoaderView* view = self->priceLoaderView.Get();
    if (view && view->UpdateAfterLoadStatus())
      if (ExelManager* manager = self->exelManager.Get()) manager->UpdatePriceFromFile(path);
  });
}

// Fetches one router's JSON price and gives the text to the manager. It shows no loader of its
// own: both callers have hidden theirs by the time it starts.
engine::Task PriceLoaderController::DownloadJsonPrice(std::string filePath, std::string routerName) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(filePath);
  request->SetMaxBodySize(kMaxAnswerBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Fail to load file from URL " + filePath + " " + request->Error());
    Toast(kServerFileError);
    co_return;
  }
  if (ExelManager* manager = exelManager.Get()) manager->SaveAndLoadPriceFromJson(request->Text(), routerName);
}

void PriceLoaderController::UpdatePriceFromJson(const PriceData& data) {
  HideLoader();
  // Both strings are copied into the task, so `data` need not outlive this call.
  StartTask(DownloadJsonPrice(data.downloadPath, data.routerName));
}

void PriceLoaderController::OnLoadPriceDataXls(const PriceData& data) {
  // Prefers the client held by this component and falls back to the registered instance. With
  // neither, the call ends without a request.
  ApiPriceController* api = apiPriceController.Exists() ? apiPriceController.Get() : ApiPriceController::Instance();
  if (!api) return;
  engine::Handle<PriceLoaderController> self(this);
  StartTask(api->LoadPriceFile(
      data.downloadPath,
      [self](const std::vector<std::uint8_t>& file) {
        if (self.Exists()) self->OnResultPrice(file);
      },
      [self](const std::string& error) {
        if (self.Exists()) self->OnErrorPrice(error);
      }));
}

// Receives the bare bytes from OnLoadPriceDataXls, with no record around them. The file is saved
// under the suggested name "Прайс.xlsx" and, with no `saved` callback given, is not applied to the
// current prices; an empty file counts as a failed load.
void PriceLoaderController::OnResultPrice(const std::vector<std::uint8_t>& file) {
  HideLoader();
  if (!file.empty()) {
    SaveExcelPriceFileToLocal(file, "", "*.xlsx");
    return;
  }
  engine::Log::Error("parce file price error ");
  Alert(kServerFileError, "Ошибка");
}

}  // namespace DuduverudIzeriv
