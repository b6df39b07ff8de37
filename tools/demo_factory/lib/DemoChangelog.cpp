/*
 * Builds the changelog as JSON text from literals, each section made by one lambda. The last entry
 * takes its version from kChangelogNewestVersion, so raising that constant renames the entry and
 * adds none.
 */
#include "tools/demo_factory/lib/DemoChangelog.h"

#include <nlohmann/json.hpp>

#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string DemoChangelog() {
  using Json = nlohmann::json;
  // The company key is written even when empty, so each section has the same three keys.
  auto section = [](const char* header, const char* company, Json changes) {
    return Json{{"m_sHeader", header}, {"companyName", company}, {"m_changes", std::move(changes)}};
  };
  const Json versions = Json::array({
      Json{{"m_sVersion", "1.0.1.200"},
           {"m_sections", Json::array({section("Новое", "", Json::array({"Смета в PDF и Excel"}))})}},
      Json{{"m_sVersion", kChangelogNewestVersion},
           {"m_sections",
            Json::array({section("Новое", "", Json::array({"Открытие проекта по ссылке", "Окно «Что нового»"})),
                         section("Для компании", kCompanyName, Json::array({"Сайт компании в окне «О программе»"})),
                         section("Для другой компании", "Другая фабрика", Json::array({"Не показывается"}))})}},
  });
  return Json{{"m_verisons", versions}}.dump(2) + "\n";
}

}  // namespace demo_factory
