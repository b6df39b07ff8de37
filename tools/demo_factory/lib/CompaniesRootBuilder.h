#pragma once
// The demo content's companies root ("Companies/", a second content root of the same form): the
// company choice, each company's catalog and pieces, its price list and router, its kitchen sets
// (CompanyKitchenSets), the carcass colours' texture catalog, the shops and the root's
// configuration.

#include <map>
#include <string>

namespace demo_factory {

void AddCompaniesRoot(std::map<std::string, std::string>& files);

}  // namespace demo_factory
