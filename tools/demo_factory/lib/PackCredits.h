#pragma once
// The pack's credits (CREDITS.txt): the libraries' authors and licences, and each piece's name in
// the catalogs with its name and author in its library.

#include <string>

#include "tools/demo_factory/lib/FurnitureCatalogsBuilder.h"

namespace demo_factory {

std::string CreditsOf(const FurnitureCatalogs& catalogs);

}  // namespace demo_factory
