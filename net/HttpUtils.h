#pragma once
// The REST helper of the newer server clients: Http's static tasks over the engine's web requests,
// each ending with one of its callbacks (an empty one drops that outcome), and HttpResponse, the
// finished request. A network error or a status of 400 and above is an error.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

struct HttpResponse {
  std::vector<std::uint8_t> data;
  std::string text;
  std::string error;
  // The HTTP status; 0 when no answer came.
  std::int64_t responseCode = 0;

  HttpResponse() = default;
  explicit HttpResponse(const engine::WebRequest& request)
      : data(request.Bytes()), text(request.Text()), error(request.Error()), responseCode(request.ResponseCode()) {}
};

using HttpResponseCallback = std::function<void(const HttpResponse&)>;

class Http {
 public:
  Http() = delete;

  // "Authorization" = "Bearer " + token (also when the token is empty), the form Content-Type and
  // "Accept: application/json".
  static HttpHeaders GetDefaultHeaders(const std::string& token);

  // Headers are set when the map is not empty.
  static engine::Task Get(std::string url, HttpHeaders headers, HttpResponseCallback OnSuccess,
                          HttpResponseCallback OnError);
  // A form POST of `form`.
  static engine::Task Post(std::string url, engine::WebRequest::FormFields form, HttpHeaders headers,
                           HttpResponseCallback OnSuccess, HttpResponseCallback OnError);
  // A PUT whose body is the text "empty".
  static engine::Task Put(std::string url, HttpHeaders headers, HttpResponseCallback OnSuccess,
                          HttpResponseCallback OnError);
  // A DELETE; success gets the reply text, an error its text and status.
  static engine::Task Delete(std::string url, HttpHeaders headers, std::function<void(const std::string&)> OnSuccess,
                             HttpCallback OnError);
};

}  // namespace DuduverudIzeriv
