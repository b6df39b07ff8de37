#pragma once
// The popup that opens a shared project by its link («Открыть по ссылке»: the link typed or
// pasted, «Открыть», «Закрыть») and its row in the file menu, after «Открыть проект».

namespace DuduverudIzeriv {

class GetSharedProjectHelper;
class RoomManager;

// `rooms` opens the project behind the link (the plan mode's manager).
GetSharedProjectHelper& InstallSharedLinkWindow(RoomManager& rooms);

}  // namespace DuduverudIzeriv
