#pragma once
// The online mode on the screen: the receiving side (the listener, the avatar, furniture animation
// and chat managers), the chat panel at the lower right (hidden until the networking client has
// joined a room), and the status button at the lower left in its offline colour, whose click opens
// the online panel. Nothing here connects or sends: that is the networking client's.

namespace DuduverudIzeriv {

class OnlineUIManager;

// Creates the online objects and their canvas; the start scene calls it once.
OnlineUIManager& InstallOnlineScreen();

}  // namespace DuduverudIzeriv
