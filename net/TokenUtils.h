#pragma once
// TokenUtils: the login token in the settings store, under "token" (the last login) and
// "token_for_company_" + company. Every token read or written is registered with the log's secret
// mask, so it never reaches a log line unmasked.

#include <string>

namespace DuduverudIzeriv {

class TokenUtils {
 public:
  TokenUtils() = delete;

  static inline std::string CompanyName;

  // An empty token resets the keys (ResetToken).
  static void SaveToken(const std::string& token);
  static void SaveToken(const std::string& token, const std::string& companyName);
  // The company's non-empty token, else the last one, else empty.
  static std::string GetToken();
  static std::string GetToken(const std::string& companyName);
  // Sets the existing keys to the empty text; creates none.
  static void ResetToken();
  static void ResetToken(const std::string& companyName);
  static void DeleteToken();
  static void DeleteToken(const std::string& companyName);

  static std::string CompanyKey(const std::string& companyName) { return "token_for_company_" + companyName; }
  static constexpr const char* kTokenKey = "token";
};

}  // namespace DuduverudIzeriv
