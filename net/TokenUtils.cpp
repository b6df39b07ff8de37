/*
 * Stores the login token under a company key and a shared key, so reading can fall back from the
 * first to the second. The overloads without a company use the static CompanyName.
 */
#include "net/TokenUtils.h"

#include "engine/core/SecretMask.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

namespace {

// Returns the reference it was given. For a temporary the result must be copied within the same
// expression, as GetToken does by returning by value.
const std::string& Masked(const std::string& token) {
  if (!token.empty()) engine::SecretMask::Register(token);
  return token;
}

}  // namespace

void TokenUtils::SaveToken(const std::string& token) {
  if (token.empty()) {
    ResetToken();
    return;
  }
  SaveToken(token, CompanyName);
}

void TokenUtils::SaveToken(const std::string& token, const std::string& companyName) {
  Masked(token);
  if (!companyName.empty()) engine::Settings::SetString(CompanyKey(companyName), token);
  engine::Settings::SetString(kTokenKey, token);
}

std::string TokenUtils::GetToken() { return GetToken(CompanyName); }

std::string TokenUtils::GetToken(const std::string& companyName) {
  if (!companyName.empty()) {
    std::string token = engine::Settings::GetString(CompanyKey(companyName));
    // A company key emptied by ResetToken counts as missing, so the shared token is tried next.
    if (!token.empty()) return Masked(token);
  }
  return Masked(engine::Settings::GetString(kTokenKey));
}

void TokenUtils::ResetToken() { ResetToken(CompanyName); }

void TokenUtils::ResetToken(const std::string& companyName) {
  if (!companyName.empty() && engine::Settings::HasKey(CompanyKey(companyName)))
    engine::Settings::SetString(CompanyKey(companyName), "");
  // The shared key is emptied whichever company's login wrote it last.
  if (engine::Settings::HasKey(kTokenKey)) engine::Settings::SetString(kTokenKey, "");
}

void TokenUtils::DeleteToken() { DeleteToken(CompanyName); }

void TokenUtils::DeleteToken(const std::string& companyName) {
  if (!companyName.empty()) engine::Settings::DeleteKey(CompanyKey(companyName));
  engine::Settings::DeleteKey(kTokenKey);
}

}  // namespace DuduverudIzeriv
