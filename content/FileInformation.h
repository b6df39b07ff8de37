#pragma once
// FileInformation: one content file on the content server with its local copies, one in the
// persistent data folder (written at run time) and one in the read-only data folder (shipped).
// The server's date is its Last-Modified answer to a HEAD request, so CheckUpdate compares real
// dates: true while the server's copy is older than the local one.

#include <chrono>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class FileInformation {
 public:
  using Clock = std::chrono::system_clock;
  using Date = Clock::time_point;

  std::string localUrl;   // relative to the persistent and the read-only data folder
  std::string serverUrl;  // relative to the resources server address
  Date lastModifiedFileOnServer = Date::min();
  Date lastModifiedFileLocal = Date::min();

  FileInformation(std::string localUrl, std::string serverUrl)
      : localUrl(std::move(localUrl)), serverUrl(std::move(serverUrl)) {}

  // The persistent copy's last write, else the read-only copy's, else the earliest date.
  void GetLocalFileDate();
  // Logs both dates joined by "|||"; true when the server's date is earlier than the local one.
  bool CheckUpdate() const;
  // The copy written last (the persistent one on equal times); the only copy when one exists;
  // the read-only folder's path when neither does; empty for a name leaving its folder.
  std::string GetNewerFilePath() const;
  // HEAD of ResourcesServerAddress() + serverUrl: lastModifiedFileOnServer takes its
  // Last-Modified; an error or an answer without a readable date changes nothing (logged).
  engine::Task GetDateFileFromServer();
  // Downloads ResourcesServerAddress() + serverUrl; `onLoad` on success; on error the log line
  // and the toast "Ошибка при загрузке файла с сервера".
  engine::Task LoadFile(std::function<void()> onLoad);
  // Downloads `url` as it stands (a "file://" address is read from its file); `onLoad` with the
  // text on success, the error logged otherwise.
  engine::Task LoadTextFromFile(std::function<void(const std::string&)> onLoad, std::string url);

  // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"); false for anything else.
  static bool ParseHttpDate(const std::string& text, Date& date);
  static std::string FormatDate(Date date);
};

}  // namespace DuduverudIzeriv
