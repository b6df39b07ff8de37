#pragma once
// ApiPriceConvertingController: a price-conversion worker. It fetches from the price-conversion
// service the queue of factory price files (Excel) waiting for this device, converts each with the
// price manager and the factory's price reader, and posts the packed price JSON, or an error, back.
// One scene component (MonoSingleton); ProjectManager::CreatePriceRouter makes it on demand and
// nothing in the program starts it: its operations are for a worker scene or a diagnostic control.
//
// A job's Excel file is written to "<persistent>/ConvertingPrices/<id>_<file>" for the price
// reader and deleted after; the job's id and file name must make one plain file name, else the job
// is refused. A queue reply that does not read is logged and asked again at the next poll.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class ApiPriceNetController;

// One job of the queue reply; all values are text.
struct PriceToConvert {
  std::string id;       // echoed in the result or the error
  std::string router;   // the price router to use; empty: the price manager finds it by company
  std::string file;     // the price list's file name as the service received it
  std::string data;     // the Excel file, base64
  std::string company;
  std::string key;      // a server price key applied to the router before conversion; may be empty

  // The jobs of a queue reply (a JSON array of objects); throws std::runtime_error saying why the
  // text is not one.
  static std::vector<PriceToConvert> ParseQueue(const std::string& text);
};

class ApiPriceConvertingController : public MonoSingleton<ApiPriceConvertingController> {
 public:
  static constexpr const char* kFolder = "ConvertingPrices";
  static constexpr const char* kStructureError = "Ошибка при конвертации цен. Структура файла не совпадает.";
  static constexpr std::size_t kMaxReplyBytes = 256u << 20;

  // The price server client; taken from its instance at start when not set.
  ApiPriceNetController* apiPriceNetController = nullptr;
  float m_requestPricesTimeout = 0.0f;  // seconds between queue requests; 0 stops polling
  bool m_loadAtStart = false;
  float m_currentUpdateRequestTime = 0.0f;
  // Empty: the REST server's /api/v2/price_convert/queue/, /save and /error.
  std::string m_priceUrlQueue;
  std::string m_priceUrlResponse;
  std::string m_priceUrlError;
  // Created with the first reply that holds jobs.
  std::optional<std::deque<PriceToConvert>> priceQueue;
  // The worker id TestGetQueue asks with: a setting of the diagnostic scene, empty by default.
  std::string testWorkerId;

  static std::string DefaultQueueUrl();
  static std::string DefaultResponseUrl();
  static std::string DefaultErrorUrl();

  // One queue pass (PriceConvertRequest) on this component.
  void RequestPriceQueue();
  // The polling task: every m_requestPricesTimeout seconds a pass when no job is queued.
  engine::Task ReadyToRequestPriceQueue();
  engine::Task PriceConvertRequest();
  engine::Task GetQueue(std::string serverUID);
  engine::Task OnSuccessQueue(std::string result);
  void OnErrorQueue(const std::string& error);
  // Writes the bytes to the job file anew and answers its path; empty (logged) when the name is
  // not one plain file name or the file cannot be written.
  std::string SaveExcelPriceFileToLocal(const std::vector<std::uint8_t>& data, const std::string& priceId,
                                        const std::string& name);
  // The text of "<persistent>/JsonPrices<router>.json", or nullopt when there is none.
  static std::optional<std::string> GetJsonFromCache(const std::string& router);
  engine::Task UpdateKeyPriceByJsonFromAdminApi(std::string priceKey, std::string company, std::string routerName);
  engine::Task SuccessConvertResponse(std::string id, std::string json, std::string router);
  engine::Task ErrorConvertResponse(std::string id, std::string message, std::string error);

  /* Diagnostics. */
  void TestGetQueue();
  void TestSuccess();
  void TestError();

 protected:
  void OnStart() override;

 private:
  std::string QueueUrl() const { return m_priceUrlQueue.empty() ? DefaultQueueUrl() : m_priceUrlQueue; }
  std::string ResponseUrl() const { return m_priceUrlResponse.empty() ? DefaultResponseUrl() : m_priceUrlResponse; }
  std::string ErrorUrl() const { return m_priceUrlError.empty() ? DefaultErrorUrl() : m_priceUrlError; }
  static engine::Task PostAndLog(std::string url, std::vector<std::pair<std::string, std::string>> fields);
};

}  // namespace DuduverudIzeriv
