#pragma once
// The notification card: a small card at the screen's top right, under the top rows, that fades in
// with a title and a line, «Посмотреть» (runs the card's action) and «Закрыть», and fades out by
// itself after its time-out. The update notice announces pending updates on it.
namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class NotificationPopupView;

// Built inactive on `canvasObject`.
NotificationPopupView& BuildNotificationCard(engine::SceneObject& canvasObject);

}  // namespace DuduverudIzeriv
