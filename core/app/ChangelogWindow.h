#pragma once
// The window of what is new in each version («Что нового»: the program's version and the
// descriptions, newest first) with its row in the main menu's «Общее». The program's version is
// recorded once the start-up download of the descriptions has ended: a start after an update
// opens the window by itself when the version has a description; the first start on a data
// folder records it without telling.
#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class ChangelogController;

// The file of the version descriptions, under the resources folder.
inline constexpr const char* kChangelogFile = "Changelog/Changelog.json";

ChangelogController& InstallChangelogWindow(StartScene& scene);

}  // namespace DuduverudIzeriv
