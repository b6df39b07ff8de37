#pragma once
// Properties: a Java properties text (ISO-8859-1 with \uXXXX escapes, "key=value" or "key:value",
// "#" and "!" comments, lines continued by a trailing backslash) as UTF-8 keys and values.

#include <map>
#include <string>

namespace demo_factory {

std::map<std::string, std::string> ParseProperties(const std::string& text);

}  // namespace demo_factory
