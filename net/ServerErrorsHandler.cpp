/*
 * Turns a failed request into the Russian text of one alert. A body goes through the string
 * RouteError, which either picks a key for the errors map or hands plain text to TransportText
 * and, through it, to UserText; a header answer supplies its key directly. Both RouteError
 * overloads finish in ShowAlert. The map is filled in OnCreate, so a key looked up before that
 * step gives an empty text.
 */
#include "net/ServerErrorsHandler.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/JsonUtility.h"
#include "net/HttpResult.h"
#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

namespace {

// A request's error words in lower case, as the request layer's English varies in case.
std::string Lower(const std::string& text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of UTF-8 Cyrillic are wherever char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

void MessageFieldErrors::Fields(engine::JsonFields& f) {
  f("objectName", objectName);
  f("field", field);
  f("message", message);
}

void ServerErrorMessage::Fields(engine::JsonFields& f) {
  f("message", message);
  f("description", description);
  f("fieldErrors", fieldErrors);
}

void ServerErrorsHandler::OnCreate() {
  MonoSingleton<ServerErrorsHandler>::OnCreate();
  // Keys are matched exactly, case included. They come from three places: a field name in an error
  // body, the value of the error header, and "badgateway", which RouteError sets itself.
  errors = {{"password", "Пароль должен быть не менее 4 символов"},
            {"email", "Вы ввели некорректный email"},
            {"error.exceeded", "Вы не можете сохранить большее количество проектов"},
            {"error.idexists", "Проект с данным id уже существует"},
            {"badgateway", "Сервер недоступен"},
            {"login", "Некорректное имя. Имя может содержать только латинские буквы и цифры"}};
}

void ServerErrorsHandler::RouteError(const std::string& jsonError) {
  engine::Log::Info("Route Error " + jsonError);
  std::string key;
  // The HTML test comes before the brace test because a page with styles or scripts can hold "{"
  // and would otherwise be parsed as JSON.
  if (jsonError.find("<html>") != std::string::npos) {
    key = "badgateway";
  } else if (jsonError.find('{') == std::string::npos) {
    // A transport failure is translated; for other plain text TransportText gives nullopt and
    // value_or shows the text unchanged.
    ShowAlert(TransportText(jsonError).value_or(jsonError));
    return;
  } else {
    // A body that cannot be parsed is logged and leaves the key empty, so the alert still follows.
    // For example, a body whose first field error has the field "email" sets the key "email" and
    // shows the message about an incorrect email.
    try {
      const auto message = engine::JsonUtility::FromJson<ServerErrorMessage>(jsonError);
      // The empty check must precede front(), which is undefined on an empty vector. Further field
      // errors are not shown.
      if (!message.fieldErrors.empty()) key = message.fieldErrors.front().field;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[ServerErrorsHandler] The error body cannot be read: ") + e.what());
    }
  }
  ShowAlert(GetErrorText(key));
}

void ServerErrorsHandler::RouteFailure(const HttpResult& result) {
  RouteError(result.text.empty() ? result.error : result.text);
}

void ServerErrorsHandler::RouteError(const std::map<std::string, std::string>& headers) {
  auto same = [](const std::string& a, const std::string& b) {
    // The four-iterator form of std::equal treats texts of different length as unequal instead of
    // reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
  };
  // The map's own find is case-sensitive, so the headers are scanned one by one. Only the name
  // ignores case; the value is later looked up exactly as it came.
  const auto header = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return same(h.first, kErrorHeader); });
  if (header == headers.end()) {
    engine::Log::Error(std::string("[ServerErrorsHandler] The answer has no ") + kErrorHeader + " header");
    ShowAlert("");
    return;
  }
  ShowAlert(GetErrorText(header->second));
}

std::string ServerErrorsHandler::GetErrorText(const std::string& key) const {
  // find is used because operator[] would insert a missing key and cannot be called on a const
  // map.
  const auto found = errors.find(key);
  return found == errors.end() ? std::string() : found->second;
}

std::string ServerErrorsHandler::UserText(const std::string& plainError) {
  // Text with letters beyond ASCII is the server's or the program's own message for a person.
  if (std::any_of(plainError.begin(), plainError.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return plainError;
  // The tests below run from specific to general and the first match wins, so their order decides
  // the text. "SSL connection timeout" is reported as a time-out, not as a secure connection
  // failure, and a failed resolve of a host with "ssl" in its name still reads as server not
  // found.
  const std::string lower = Lower(plainError);
  auto has = [&lower](const char* part) { return lower.find(part) != std::string::npos; };
  if (has("malformed url") || has("unsupported url") || has("url using bad") || has("bad url"))
    return "Адрес сервера в настройках программы записан неверно. Сообщите об этом поставщику программы.";
  if (has("resolve"))
    return "Сервер не найден. Проверьте подключение к интернету и попробуйте ещё раз.";
  if (has("timed out") || has("timeout"))
    return "Сервер не ответил вовремя. Попробуйте ещё раз чуть позже.";
  if (has("ssl") || has("certificate") || has("tls"))
    return "Не удалось установить защищённое соединение с сервером. Проверьте дату и время на компьютере и попробуйте "
           "ещё раз.";
  // The trailing 5 matches the first digit of a status, so "HTTP/1.1 503" counts as a server fault
  // while "HTTP/1.1 404" falls through to the general text.
  if (has("http/1.1 5") || has("http/2 5"))
    return "Сервер сейчас недоступен. Попробуйте ещё раз позже.";
  // Refused, reset and otherwise failed connections have no test of their own and end here.
  return "Не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте ещё раз.";
}

std::optional<std::string> ServerErrorsHandler::TransportText(const std::string& plainError) {
  // The lower-case copy serves matching alone; the address kept below is cut from plainError, as
  // paths can be case-sensitive.
  const std::string lower = Lower(plainError);
  // The request layer's own words, in the order they are told apart: a refused certificate names
  // the certificate, a time-out the time.
  static const char* const kTransportWords[] = {
      "malformed url",   "unsupported url",     "url using bad",        "bad url",       "could not resolve",
      "couldn't resolve", "resolve host",        "timed out",            "timeout",       "ssl",
      "certificate",     "tls",                 "failed to connect",    "couldn't connect", "could not connect",
      "connection refused", "connection reset", "empty reply from server", "recv failure", "send failure",
      "no route to host", "network is unreachable"};
  // This list decides whether the text is a transport failure at all; UserText then chooses the
  // wording. A phrase added here without a test there gets UserText's general message.
  bool transport = false;
  for (const char* words : kTransportWords)
    if (lower.find(words) != std::string::npos) transport = true;
  if (!transport) return std::nullopt;
  std::string text = UserText(plainError);
  // An address the caller added after the request layer's words stays, so a person can tell which
  // server did not answer.
  for (const char* scheme : {" http://", " https://", " file://"}) {
    // The search includes the space before the scheme, so the appended tail brings its own
    // separator. Everything from that point to the end is kept, and the loop stops at the first
    // scheme found in the order listed.
    const std::size_t at = plainError.find(scheme);
    if (at != std::string::npos) {
      text += plainError.substr(at);
      break;
    }
  }
  return text;
}

bool ServerErrorsHandler::IsCertificateError(const std::string& requestError) {
  // A secure connection failure whose words lack "certificate" gives false here, although UserText
  // still words it as a secure connection problem.
  return Lower(requestError).find("certificate") != std::string::npos;
}

void ServerErrorsHandler::ShowAlert(const std::string& text) {
  engine::ui::DialogManager::ShowAlert(text, "OK", {}, "Ошибка", engine::ui::kIconPanTool);
}

}  // namespace DuduverudIzeriv
