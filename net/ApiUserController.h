#pragma once
// ApiUserController: the REST client of the account endpoints (login, login by token, logout,
// registration). Each operation is a task the caller runs on its own component; it sends one
// request with the engine's web request, waits for it without blocking the frame and ends with
// exactly one of its two callbacks. A network error or a status of 400 and above is an error. A
// reply that cannot be read is an error too: the login callbacks get the status and a parse-error
// text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {

struct UserDto : engine::JsonRecord {
  std::string name, password, email;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("password", password);
    f("email", email);
  }
};

// The success reply of a registration.
struct RegisterResponse : engine::JsonRecord {
  std::string message;
  UserDto user;
  void Fields(engine::JsonFields& f) override {
    f("message", message);
    f("user", user);
  }
};

// The error reply of a registration: one message per refused field.
struct ApiRegisterErrorResponse : engine::JsonRecord {
  std::string email, login, name, password;
  void Fields(engine::JsonFields& f) override {
    f("email", email);
    f("login", login);
    f("name", name);
    f("password", password);
  }
  // The non-empty messages of email, login and name, each with a line break, then password.
  std::string ToMessage() const;
};

class ApiUserController : public engine::Component {
 public:
  using UserCallback = std::function<void(const User&)>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr const char* kParseError = "the server reply cannot be read";
  // The longest access token a login reply may hand over.
  static constexpr std::size_t kMaxTokenBytes = 8192;

  // POST AuthorizationUrl() with the form fields "email", "password", "company".
  engine::Task authorize(std::string email, std::string password, std::string company, UserCallback OnSuccess,
                         HttpCallback OnError);
  // POST AuthorizationByTokenUrl() with "company" and the bearer token.
  engine::Task authorizeByToken(std::string jwtToken, std::string company, UserCallback OnSuccess,
                                HttpCallback OnError);
  // POST LogoutUrl() with an empty body and the bearer token; success gets the reply text, an
  // error the transport's error text.
  engine::Task logout(std::string jwtToken, TextCallback OnSuccess, TextCallback OnError);
  // POST RegistrationUrl() with "email", "password", "name", "login". Success gets the reply's
  // message; an error the transport's error text and the joined field messages of the reply.
  engine::Task register_(std::string email, std::string password, std::string name, std::string login,
                         TextCallback OnSuccess, std::function<void(const std::string&, const std::string&)> OnError);

  // The user of a login reply (ApiUserResponse); its token is saved at once. Throws with the
  // reason on a reply that cannot be read, or whose access token is empty, longer than
  // kMaxTokenBytes or not of printable ASCII (nothing is saved then).
  static User UserFromReply(const std::string& text);
};

}  // namespace DuduverudIzeriv
