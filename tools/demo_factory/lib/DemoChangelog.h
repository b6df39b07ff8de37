#pragma once
// The demo pack's descriptions of the program's versions (the program's «Что нового»): the
// changelog file under the resources folder, oldest version first.
#include <string>

namespace demo_factory {

// Where the program reads it, under the resources folder.
inline constexpr const char* kChangelogPath = "Changelog/Changelog.json";
// The newest version it describes: the program's own.
inline constexpr const char* kChangelogNewestVersion = "1.0.1.207";

std::string DemoChangelog();

}  // namespace demo_factory
