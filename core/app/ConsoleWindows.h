#pragma once
// The log console and the bug report window of the start scene, each a popup on a canvas of its
// own, and their rows «Консоль» and «Сообщить об ошибке» in the main menu's «Общее».
//
// The console («Консоль») lists the program's log as it comes (warnings left out, repeats counted
// on one row, the newest 30 rows); «Только ошибки» keeps the errors alone, «Очистить» empties it,
// «Сохранить в файл» writes the unsent records to Logs/log in the data folder and «Сообщить об
// ошибке» opens the report with them. The report window takes the person's description and, on
// «Приложить снимок», a picture of the 3D view; «Отправить» hands both with the records to the
// bug report sender. Nothing leaves the machine but what the person sends there.
#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class ConsolePanelManager;

ConsolePanelManager& InstallConsoleWindows(StartScene& scene);

}  // namespace DuduverudIzeriv
