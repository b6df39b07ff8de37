/*
 * Makes the content methods of the base reader throw std::logic_error with the method's name, so a
 * router has to override those it is called for.
 */
#include "prices/model/ExelReader.h"

namespace DuduverudIzeriv {

namespace {
// Being noreturn, it lets the bool and string methods below end without a return value.
[[noreturn]] void NotImplemented(const char* what) {
  throw std::logic_error(std::string("ExelReader::") + what + " is not implemented by this router");
}
}  // namespace

bool ExelReader::Read(const std::string& text) {
  (void)text;
  NotImplemented("Read(text)");
}

bool ExelReader::ReadFromPath(const std::string& filepath) {
  (void)filepath;
  NotImplemented("ReadFromPath");
}

std::string ExelReader::ToJson(std::string& routerName) {
  (void)routerName;
  NotImplemented("ToJson");
}

void ExelReader::FillDictionary(const JsonPriceData& data) {
  (void)data;
  NotImplemented("FillDictionary");
}

}  // namespace DuduverudIzeriv
