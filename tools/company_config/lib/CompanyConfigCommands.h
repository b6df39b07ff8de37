#pragma once
// The developer commands of company configurations (CompanyConfig JSON files):
//   copy-catalogs TARGET.json OTHER.json... [--out OUT.json]
//     merges the furniture and texture catalog entries of the other configurations into the
//     target's (CompanyConfig::CopyCatalogsFromOtherConfigs) and writes the target (or OUT).
//   icon TARGET.json NAME PICTURE.png [--icons DIR]
//     stores the picture as the company's icon NAME (CompanyConfig::SetIcon) under DIR (default
//     <data>/Assets/TexturesFromServe/ConfigIcons).
// A file that cannot be read or does not read as a configuration ends the command with an error
// and writes nothing.

#include <ostream>
#include <string>
#include <vector>

namespace company_config {

// The exit code: 0 done, 1 a file could not be read or written, 2 a wrong command line.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace company_config
