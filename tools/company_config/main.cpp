// company-config: the developer commands of company configurations (see
// tools/company_config/lib/CompanyConfigCommands.h).

#include <iostream>
#include <string>
#include <vector>

#include "tools/company_config/lib/CompanyConfigCommands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return company_config::Run(args, std::cout, std::cerr);
}
