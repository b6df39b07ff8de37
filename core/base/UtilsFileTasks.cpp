/*
 * Loads a text from a web address or a file inside a frame-driven task. A web request is polled
 * once per frame, while a file is read in one go. The parameters are taken by value so that the
 * coroutine still owns them after each wait, and the text is handed over through a shared pointer
 * at the end.
 */
#include <fstream>
#include <sstream>

#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace DuduverudIzeriv {

engine::Task UtilsFiles::LoadTextFileFromPersistantDataPath(std::string basePath, std::string folderPart,
                                                             std::string name, std::shared_ptr<std::string> result) {
  // Joined as text: a path type would fold the "//" of a web address.
  std::string path = basePath;
  // "/data", "cfg/" and "a.txt" give "/data/cfg/a.txt"; folderPart must bring its own trailing
  // separator.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  path += folderPart + name;
  std::string text;
  if (path.find("://") != std::string::npos) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(path);
    request->Send();
    while (!request->Poll()) co_await engine::NextFrame();
    if (request->HasError())
      engine::Log::Error("Error download config from " + path + request->Error());
    else
      text = request->Text();
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the file " + path + " cannot be read");
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  }
  if (result) *result = std::move(text);
}

engine::Task UtilsFiles::GetServerFileDate(std::string, std::pair<std::string, std::string>,
                                          std::map<std::string, std::string>, std::function<void()>) {
  co_return;
}

}  // namespace DuduverudIzeriv
