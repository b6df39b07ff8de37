#pragma once
// ServerErrorsHandler: turns the server's error answers (an error body or the error header) into a
// Russian message, shown in the dialog kit's alert titled "Ошибка" without a cancel button.
// MonoSingleton; its creation step fills the messages.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct MessageFieldErrors : engine::JsonRecord {
  std::string objectName;
  std::string field;
  std::string message;
  void Fields(engine::JsonFields& f) override;
};

struct ServerErrorMessage : engine::JsonRecord {
  std::string message;
  std::string description;
  std::vector<MessageFieldErrors> fieldErrors;
  void Fields(engine::JsonFields& f) override;
};

struct HttpResult;

class ServerErrorsHandler : public MonoSingleton<ServerErrorsHandler> {
 public:
  static constexpr const char* kErrorHeader = "X-VAZAZUZAZOVIRAZAVI-ERROR";

  std::map<std::string, std::string> errors;

  // Logs "Route Error " and the body, then shows: "Сервер недоступен" for an HTML page, the text
  // itself when it has no "{" (a failure of the request itself, told by the request layer in
  // English, in Russian: `TransportText`), else the message of the first field error's `field`
  // (empty when there is none or the body cannot be read).
  void RouteError(const std::string& jsonError);
  // A failed request's result: its body through `RouteError`; without a body (no answer came, or
  // the server answered an error status with nothing), the request layer's own words instead.
  void RouteFailure(const HttpResult& result);
  // The message of the error header's key (header names in any case); a missing header is logged
  // and shows the empty message.
  void RouteError(const std::map<std::string, std::string>& headers);
  // The message of the key; empty for a key the map lacks.
  std::string GetErrorText(const std::string& key) const;
  // What a person reads for a plain-text error: a text in the interface's language as it is; a
  // request's own failure (a bad address, no network, no answer, a refused secure connection, a
  // server fault), which the request layer words in English, in Russian words saying what to do.
  static std::string UserText(const std::string& plainError);
  // A failure of the request itself (a bad address, no network, no answer in time, a refused
  // secure connection), as the request layer words it, in Russian, with what the caller wrote after
  // the request layer's words (an estimate export's " " and address) kept; nullopt for any other
  // text, which is the server's own and is shown as it came.
  static std::optional<std::string> TransportText(const std::string& plainError);
  // Whether a request's failure is the server's certificate refused (not trusted, expired, for
  // another host): the request layer's words name the certificate.
  static bool IsCertificateError(const std::string& requestError);
  // What a person reads when the catalog could not be loaded because the content server's
  // certificate was not accepted, and what to do about it.
  static constexpr const char* kCatalogCertificateText =
      "Каталог не загружен: сертификат сервера не принят, защищённое соединение не установлено. "
      "Проверьте подключение к интернету и дату и время на компьютере, а если они верны — адрес сервера "
      "в настройках программы.";
  // The server errors' alert: `text` under "Ошибка" with «OK».
  static void ShowAlert(const std::string& text);

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
