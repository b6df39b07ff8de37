#pragma once
// LoggedRequest: how a request is named in the demo server's log, one line whatever it holds.
// Bytes that could end or fake a line (control characters, CR and LF among them, decoded from
// "%0D%0A" as the path is) are written as %XX, and a share link, which opens its project to
// whoever has it, is never written: "/api/v2/projects/by/reference/…".

#include <string>

namespace demo_server {

std::string LoggedRequest(const std::string& method, const std::string& path);

}  // namespace demo_server
