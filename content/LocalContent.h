#pragma once
// LocalContent: the content server's road for a content root that is a local folder. A "file://"
// address (as the server addresses become for a folder given as the content root) is read
// directly through the file layer with its size cap, in place of a web request.

#include <cstddef>
#include <optional>
#include <string>

namespace DuduverudIzeriv::LocalContent {

bool IsLocal(const std::string& address);
// The file of a "file://" address; none with `error` set when it is missing, no regular file or
// larger than `maxBytes`.
std::optional<std::string> Read(const std::string& address, std::size_t maxBytes, std::string& error);

}  // namespace DuduverudIzeriv::LocalContent
