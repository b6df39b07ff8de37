#pragma once
// A router's table file on the content server ("CatalogsJson/<file>"), kept in the settings store
// as its last good copy: the text downloaded is read, and stored only when it reads; a download
// that fails, or brings a text that does not read, falls back on the stored copy. An error reply
// is never stored, so the copy in the store is always a text that once read.

#include <functional>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"

namespace DuduverudIzeriv::router_kit {

// How a table download ended.
enum class TableSource {
  Downloaded,  // the downloaded text read and was stored
  Stored,      // the stored copy was read
  None,        // neither read: the table stays as it was
};

// The frame-driven download of `file` under the content server's "CatalogsJson/" (read from the
// folder when the content root is a local one; at most 32 MB), read with
// `read` (true when the text read and the table took it), kept under `settingsKey`. `routerName`
// names the router in the log lines. The result lands in `source`.
engine::Task DownloadStoredTable(std::string routerName, std::string file, std::string settingsKey,
                                 std::function<bool(const std::string&)> read, TableSource& source);

// The address of a table file: the content server's address followed by "CatalogsJson/" + file.
std::string TableFileUrl(const std::string& file);

// `text` trimmed, without the one character before the array's "[" when there is one (a byte
// order mark or another stray character), as the routers read their table files.
std::string TableArrayText(const std::string& text);

// The address of a price file on the resources server: the server's address, one "/", then
// `localPath` without its leading "/" (never a doubled "/").
std::string ResourcesFileAddress(std::string_view localPath);

// The frame-driven download of a router's price file from `address`, `timeoutSeconds` for the
// connection and for the whole transfer (where a blocking wait would stop the frames). A failure
// is logged ("Fail to load file from URL " + address) and shown in the toast "Ошибка при загрузке
// файла с сервера". The file itself is dropped: the routers that ask for it have no place of their
// own for it, and their price lists come through the price manager's own roads.
engine::Task DownloadPriceFileAndDrop(std::string address, int timeoutSeconds);

}  // namespace DuduverudIzeriv::router_kit
