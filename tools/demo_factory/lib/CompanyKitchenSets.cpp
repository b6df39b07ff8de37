#include "tools/demo_factory/lib/CompanyKitchenSets.h"

#include <algorithm>
#include <cmath>

#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

std::vector<KitchenSetDef> CompanyKitchenSets() {
  std::vector<KitchenSetDef> sets;
  // «Демо Vanta»: the kitchen «Милана»; its fronts in the catalog's colour names, which the alias
  // file turns into the price list's.
  sets.push_back({kVantaCompanyName, "Кухня Милана", 11100, "Кухня Vanta «Милана»: собирается в режиме кухни",
                  "Модули кухни Милана", "Фасады Милана", {{"Белый_глянец", "#F7F7F4"}, {"Дуб_сонома", "#C9A77C"}},
                  "Столешницы Милана", {{"Бетон", "#9A9A96"}},
                  {{"ШН-600", 11101, {0.6f, 0.72f, 0.32f}, 6200, true},
                   {"ПНД-400", 11102, {0.4f, 0.85f, 0.56f}, 5100 + 2600, true, true, {{"Столешницы", "Столешница 38мм"}}}}});
  // «Демо Tarvik»: the kitchen «Лофт», a module with its front and worktop.
  sets.push_back({kTarvikCompanyName, "Кухня Лофт", 11110, "Кухня Tarvik «Лофт»: собирается в режиме кухни",
                  "Модули кухни Лофт", "Фасады Лофт", {{"Графит софт", "#4A4A4D"}, {"Бетон темный", "#6B6964"}},
                  "Столешницы Лофт", {{"Белый", "#F4F2EE"}},
                  {{"ШН 600", 11111, {0.6f, 0.85f, 0.56f}, 12560, true, true, {{"Столешницы", "Столешница 38мм"}}}}});
  // «Демо Vrenka»: the kitchen Lirana, a floor module with its two lower fronts. The router knows
  // a Lirana module by its "Комплексный", the name of the elements catalog it came from: that name
  // holds the kitchen's.
  sets.push_back({kVrenkaCompanyName, "Кухня Лирана", 11120, "Кухня Vrenka «Лирана»: собирается в режиме кухни",
                  "Кухня Лирана (модули)", "Фасады Лирана", {{"Белый", "#F2F0EA"}, {"Дуб", "#B08A5A"}}, "", {},
                  {{"Н 600", 11121, {0.6f, 0.82f, 0.56f}, 6400 + 2 * 1300, true, false, {{"Фасады нижние", "Фасад ФР 300"}}}}});
  // «Демо Zelto»: the living room «Вента», a collection module, in a catalog of its own with the
  // sliding-door wardrobe (the small furniture's catalog prices every piece as small furniture).
  sets.push_back({kZeltoCompanyName, "Гостиная Вента", 11130, "Гостиная Zelto «Вента»: собирается в режиме кухни",
                  "Модули гостиной Вента", "", {}, "", {},
                  {{"Витрина ВТ-1", 11131, {0.8f, 1.9f, 0.42f}, 14300}},
                  "Гостиные Zelto", "Вента и Кварн",
                  {{"Шкаф Кварн", 11135, {1.8f, 2.3f, 0.6f}, 34900}}});
  // «Демо Trellhaven»: the kitchen «Сольвей», a floor module with its lower front, a wall cabinet
  // the price list lacks, the bottle rack ШВБ 200 (a special module: its carcass ШВ 200 and its
  // upper front ШВБ 200/3) with a cornice bar over it (the set's first bar of 2.7 m), a floor
  // module with two soft closers of its hinges, one under a 38 mm worktop in «Бетон», and the
  // lower end panel ТПН, a front without a carcass.
  sets.push_back({kTrellhavenCompanyName, "Кухня Сольвей", 11150, "Кухня Trellhaven «Сольвей»: собирается в режиме кухни",
                  "Модули кухни Сольвей", "Фасады Сольвей", {{"Серый", "#9C9E9F"}, {"Белый", "#F4F4F1"}},
                  "Столешницы Сольвей", {{"Бетон", "#9A9A96"}},
                  {{"ШН 600", 11151, {0.6f, 0.82f, 0.56f}, 4300 + 2100, true, false, {{"Фасады нижние", "Фасад ШН 600"}}},
                   {"ШВ 600", 11152, {0.6f, 0.72f, 0.32f}, 0, true, false, {{"Фасады верхние", "Фасад ШВ 600"}}},
                   {"ШВБ 200", 11153, {0.2f, 0.72f, 0.32f}, 1900 + 1100, true, false,
                    {{"Фасады верхние", "Фасад ШВБ 200"}}, false, 0, false, true},
                   {"ШН 400", 11154, {0.4f, 0.82f, 0.56f}, 3600 + 1700 + 2 * 350, true, false,
                    {{"Фасады нижние", "Фасад ШН 400"}, {"Доводчики для петель", "Доводчик петли"}}, false, 2},
                   {"ШН 800", 11155, {0.8f, 0.82f, 0.56f}, 5200 + 2600 + 3100, true, true,
                    {{"Фасады нижние", "Фасад ШН 800"}, {"Столешницы", "Столешница 38мм"}}},
                   {"Фасад торцевой ТПН", 11156, {0.016f, 0.715f, 0.562f}, 900, true, false, {}, false, 0, true}}});
  // «Демо Trellhaven»'s ready kitchen «Бренна», priced as a whole: the set's carcasses, the kits of
  // its upper and lower fronts (the wall module's «Фасад верх», the floor module's «Фасад нижний»)
  // and, while tabletops are priced, the set's 38 mm tabletop over the floor module's worktop. The
  // modules are sold with the set: no carcass colours of their own, and the floor module's own
  // worktop not chosen (the set's tabletop is).
  sets.push_back({kTrellhavenCompanyName, "Кухня Бренна", 11180, "Готовая кухня Trellhaven «Бренна»: собирается в режиме кухни",
                  "Модули кухни Бренна", "Фасады Бренна", {{"Белый", "#F5F4F0"}, {"Графит", "#4B4B4E"}},
                  "Столешницы Бренна", {{"Мрамор", "#D9D6D0"}},
                  {{.name = "ВМ 600", .id = 11181, .size = {0.6f, 0.72f, 0.32f}, .price = 0, .facade = true,
                    .frontMaterial = "Фасад верх", .bodyColours = false},
                   {.name = "НМ 600", .id = 11182, .size = {0.6f, 0.82f, 0.56f}, .price = 0, .facade = true, .worktop = true,
                    .parts = {{"Столешницы", "Отсутствует"}}, .frontMaterial = "Фасад нижний", .bodyColours = false,
                    .worktopObject = true}},
                  "", "", {}, true, {{"Столешницы", "Столешница 38 мм"}}});
  // «Демо Trellhaven»'s bedroom «Мира» and hallway «Лорен», in a catalog of their own: the chest
  // КР-80 the list names "кр-080", and the hallway's wardrobe in its carcass colour.
  sets.push_back({kTrellhavenCompanyName, "Спальня Мира", 11160, "Спальня Trellhaven «Мира»: собирается в режиме кухни",
                  "Модули спальни Мира", "", {}, "", {}, {{"КР-80", 11161, {0.8f, 0.85f, 0.45f}, 9000}},
                  "Спальни и прихожие", "Спальни и прихожие Trellhaven"});
  sets.push_back({kTrellhavenCompanyName, "Прихожая Лорен", 11170, "Прихожая Trellhaven «Лорен»: собирается в режиме кухни",
                  "Модули прихожей Лорен", "", {}, "", {}, {{"Шкаф Ш-2", 11171, {0.9f, 2.1f, 0.45f}, 5600}},
                  "Спальни и прихожие", "Спальни и прихожие Trellhaven"});
  // «Демо Kelvadrino»: the collection «Ривьера Люкс», which the alias file prices as «Ривьера», with
  // a picture and a clock of its interior (both priced by their size).
  sets.push_back({kKelvadrinoCompanyName, "Ривьера Люкс", 11140, "Гостиная Kelvadrino «Ривьера Люкс»: собирается в режиме кухни",
                  "Модули Ривьера Люкс", "", {}, "", {},
                  {{"Комод Ривьера", 11141, {1.2f, 0.85f, 0.45f}, 15400},
                   {"Картина Лес", 11142, {0.6f, 0.8f, 0.03f}, 4500},
                   {"Часы", 11143, {0.3f, 0.3f, 0.05f}, 2100}}});
  // «Демо Mokvirs»: the retailer's collection «Лучик» (the set's name is the module system its
  // products belong to), a chest whose front comes in «Аква», which the colour mapper calls
  // "аква / белый" within the collection: the offer of that colour.
  sets.push_back({kMokvirsCompanyName, "Лучик", 11160, "Детская Mokvirs «Лучик»: собирается в режиме кухни",
                  "Модули Лучик", "Фасады Лучик", {{"Аква", "#8CCFC6"}, {"Белый", "#F4F4F1"}}, "", {},
                  {{"Комод", 11161, {0.8f, 0.9f, 0.45f}, 23900, true}}});
  // «Демо Tlaxo 2»: the kitchen «Кесло»; the reader finds a module by its name and the kitchen's
  // name without "Кухня" among the row's facades, at the price of the chosen category ("1000+" as
  // it comes: 6200).
  sets.push_back({kTlaxo2CompanyName, "Кухня Кесло", 11700, "Кухня Tlaxo «Кесло»: собирается в режиме кухни",
                  "Модули кухни Кесло", "Фасады Кесло", {{"Белый матовый", "#F1F0EC"}, {"Графит", "#505153"}}, "", {},
                  {{"ШН 600", 11701, {0.6f, 0.72f, 0.32f}, 6200, true}, {"ШН 400", 11702, {0.4f, 0.72f, 0.32f}, 4700, true}}});
  // «Демо Tlaxo 1»: the same kitchen for the first reader, which prices no module (its cards show
  // the list's first category).
  sets.push_back({kTlaxo1CompanyName, "Кухня Кесло", 11710, "Кухня Tlaxo «Кесло»: собирается в режиме кухни",
                  "Модули кухни Кесло 1", "", {}, "", {},
                  {{"ШН 600", 11711, {0.6f, 0.72f, 0.32f}, 6200}, {"ШН 400", 11712, {0.4f, 0.72f, 0.32f}, 4700}}});
  // «Демо Nrx»: the kitchen «Арна», a floor cabinet priced by its carcass row, the end facade
  // that closes it, priced under the kitchen's name, its cornice (the cornice row the kitchen's
  // name holds), its plastic socle, a tall cabinet (a penal: two fronts in the kitchen's colours,
  // its upper and lower facades chosen, priced by the penal definition as its two facades and its
  // carcass: 2100 + 3300 + 7400) and a floor module under the kitchen's worktop (its carcass row
  // and the 26 mm worktop grid's price for its width: 4100 + 1900).
  sets.push_back({kNrxCompanyName, "Кухня Арна", 11720, "Кухня Nrx «Арна»: собирается в режиме кухни",
                  "Модули кухни Арна", "Фасады Арна", {{"Белый", "#F2F1EC"}, {"Графит", "#4B4B4E"}},
                  "Столешницы Арна", {{"Дуб сонома", "#C9A77C"}, {"Бетон", "#9A9A96"}},
                  {{"Шкаф нижний 600", 11721, {0.6f, 0.82f, 0.56f}, 5400},
                   {"Фасад торцевой 720", 11722, {0.02f, 0.72f, 0.56f}, 1400},
                   {"Карниз", 11723, {0.6f, 0.06f, 0.04f}, 800},
                   {"Цоколь пластиковый", 11724, {0.6f, 0.1f, 0.02f}, 640},
                   {"ПМ 400", 12501, {0.4f, 2.1f, 0.56f}, 2100 + 3300 + 7400, true, false,
                    {{"Фасады верх", "Фасад ПМ 400 В"}, {"Фасады низ", "Фасад ПМ 400 С"}}, true},
                   {"ШН 600", 12502, {0.6f, 0.82f, 0.56f}, 4100 + 1900, false, true, {{"Столешницы", "Столешница 26мм"}}}}});
  // «Демо Nrx»'s ready-made sets, in the catalogs the router prices as sets by their name: the
  // hallways (Fiska's wardrobe by its carcass and its front, Bravik's hanger as one row) and the
  // chests (Skelvo's, one row with its colour). Each set's module system is the set's name.
  sets.push_back({kNrxCompanyName, "Прихожая Fiska", 12510, "Прихожая Nrx «Fiska»: собирается в режиме кухни",
                  "Модули прихожей Fiska", "Фасады Fiska", {{"Дуб сонома", "#C9A77C"}, {"Белый", "#F2F1EC"}}, "", {},
                  // The three-door wardrobe the price list lacks (its card 0, the router reports it).
                  {{"Шкаф 2Д", 12511, {0.9f, 2.1f, 0.45f}, 21900, true}, {"Шкаф 3Д", 12512, {1.35f, 2.1f, 0.45f}, 0, true}},
                  "Прихожие", "Прихожие Nrx"});
  sets.push_back({kNrxCompanyName, "Прихожая Bravik", 12520, "Прихожая Nrx «Bravik»: собирается в режиме кухни",
                  "Модули прихожей Bravik", "", {}, "", {},
                  {{"Вешалка", 12521, {0.8f, 1.8f, 0.3f}, 4300}},
                  "Прихожие", "Прихожие Nrx"});
  sets.push_back({kNrxCompanyName, "Комоды Skelvo", 12530, "Комоды Nrx «Skelvo»: собираются в режиме кухни",
                  "Модули комодов Skelvo", "", {}, "", {},
                  {{"Комод 4Я", 12531, {0.8f, 0.9f, 0.45f}, 7600}},
                  "Комоды", "Комоды Nrx"});
  // «Демо Kwem»: the kitchen «Сарвел», an exclusive module system (its floor module ШН 600 priced
  // by the carcass and front the router maps it to: 5600 + 3200) with its facade panel БФП 720
  // (a front alone, 1900); and the ready kitchen «Ормизана 1,8м», priced as a whole by the colour
  // of its fronts (its modules sold with it).
  sets.push_back({kKwemCompanyName, "Кухня Сарвел", 10410, "Кухня Kwem «Сарвел»: собирается в режиме кухни",
                  "Модули кухни Сарвел", "Фасады Сарвел", {{"Белый", "#F4F3EF"}, {"Графит", "#4B4B4E"}}, "", {},
                  {{"ШН 600", 10411, {0.6f, 0.82f, 0.56f}, 5600 + 3200, true, false, {{"Фасады нижние", "Фасад ШН 600"}}},
                   {"БФП 720", 10412, {0.016f, 0.72f, 0.56f}, 1900, true, false, {}, false, 0, true}}});
  sets.push_back({kKwemCompanyName, "Кухня Ормизана 1,8м", 10420, "Готовая кухня Kwem «Ормизана»: собирается в режиме кухни",
                  "Модули кухни Ормизана", "Фасады Ормизана", {{"Белый", "#F5F4F0"}, {"Графит", "#4B4B4E"}}, "", {},
                  {{.name = "ВМ 600", .id = 10421, .size = {0.6f, 0.72f, 0.32f}, .price = 0, .facade = true,
                    .frontMaterial = "Фасад верх", .bodyColours = false},
                   {.name = "НМ 600", .id = 10422, .size = {0.6f, 0.82f, 0.56f}, .price = 0, .facade = true,
                    .frontMaterial = "Фасад нижний", .bodyColours = false}},
                  "", "", {}, true});
  // The Brisko companies: the kitchen «Альта» (the price lists' collection), a floor module with
  // its lower front and a 38 mm worktop in «Бетон», and a narrower one with its front. The third
  // generation's narrower module is 848 mm high: a height that module's rule prices as a module of
  // non-standard size (a fifth more, the size named in its line).
  const auto alta = [&sets](const char* company, int id, const std::string& suffix, int price600, int price400,
                            float height400, bool worktop) {
    std::vector<std::pair<const char*, const char*>> parts600{{"Фасады нижние", "Фасад ШН 600"}};
    if (worktop) parts600.emplace_back("Столешницы", "Столешница 38мм");
    sets.push_back({company, "Кухня Альта", id, "Кухня Brisko «Альта»" + suffix + ": собирается в режиме кухни",
                    "Модули кухни Альта" + suffix, "Фасады Альта" + suffix, {{"Белый", "#F3F1EC"}, {"Графит", "#4B4B4E"}},
                    "Столешницы Альта" + suffix, {{"Бетон", "#9A9A96"}},
                    {{"ШН 600", id + 1, {0.6f, 0.85f, 0.56f}, price600, true, worktop, parts600},
                     {"ШН 400", id + 2, {0.4f, height400, 0.56f}, price400, true, false, {{"Фасады нижние", "Фасад ШН 400"}}}}});
  };
  alta(kBriskoCompanyName, 11400, "", 5400 + 3100 + 2600, 7920, 0.848f, true);
  alta(kBrisko2CompanyName, 11410, " (2)", 8000 + 1700, 6100, 0.85f, true);
  alta(kBrisko1CompanyName, 11420, " (1)", 7800 + 1700, 5900, 0.85f, true);
  // «Демо Mavrenstock»: the kitchen «Лофт» (its name the module system of the list's facade rows),
  // fronts in «Дуб» as they come: the special module ШН 600 СП (its carcass, its middle front and
  // two drawer boxes in the front's colour), the floor module ШН 600 priced by the general rules
  // (its carcass and, its lower front chosen, the facade row of the kitchen), and the module row МК 300.
  sets.push_back({kMavrenstockCompanyName, "Лофт", 11190, "Кухня Mavrenstock «Лофт»: собирается в режиме кухни",
                  "Модули кухни Лофт Mavrenstock", "Фасады Mavrenstock", {{"Дуб", "#B08A5A"}, {"Белый", "#F2F0EA"}}, "", {},
                  {{"ШН 600 СП", 11191, {0.6f, 0.72f, 0.32f}, 6200 + 2600 + 2 * 900, true},
                   {"ШН 600", 11192, {0.6f, 0.82f, 0.56f}, 6200 + 2400, true, false, {{"Фасады нижние", "Фасад ШН 600"}}},
                   {"МК 300", 11193, {0.3f, 0.82f, 0.56f}, 3100}}});
  return sets;
}


namespace {

// A module's model: its body ("Корпус"), and the front ("Фасад") and the worktop ("Столешница")
// when it has them, each a box of its own material, together of `size`.
Model KitModuleModel(const std::array<float, 3>& size, const std::array<float, 4>& body, bool facade, bool worktop,
                     bool secondFacade = false, bool frontOnly = false, bool cornice = false,
                     const char* frontMaterial = "Фасад") {
  Model model;
  auto add = [&model](const char* material, const std::array<float, 4>& color, std::array<float, 3> lo,
                      std::array<float, 3> hi) {
    Model piece = BoxModel(color);
    ModelMesh mesh = std::move(piece.meshes[0]);
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3)
      for (int k = 0; k < 3; ++k) mesh.positions[i + k] = lo[k] + (mesh.positions[i + k] + 0.5f) * (hi[k] - lo[k]);
    mesh.material = static_cast<int>(model.materials.size());
    piece.materials[0].name = material;
    model.materials.push_back(piece.materials[0]);
    model.meshes.push_back(std::move(mesh));
  };
  // In a box of -0.5 … 0.5 on each axis, the front towards +z, then fitted to the size.
  if (frontOnly) {
    add("Фасад", {0.85f, 0.85f, 0.82f, 1}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    FitToSize(model, size, nullptr);
    return model;
  }
  const float top = worktop || cornice ? 0.44f : 0.5f, front = facade ? 0.45f : 0.5f;
  add("Корпус", body, {-0.5f, -0.5f, -0.5f}, {0.5f, top, front});
  if (facade && secondFacade) {
    // The upper front over the lower one, a gap between them.
    add("Фасад", {0.85f, 0.85f, 0.82f, 1}, {-0.49f, 0.01f, front}, {0.49f, top - 0.02f, 0.5f});
    add("Фасад 2", {0.8f, 0.8f, 0.77f, 1}, {-0.49f, -0.48f, front}, {0.49f, -0.01f, 0.5f});
  } else if (facade) {
    add(frontMaterial, {0.85f, 0.85f, 0.82f, 1}, {-0.49f, -0.4f, front}, {0.49f, top - 0.02f, 0.5f});
  }
  if (worktop) add("Столешница", {0.6f, 0.6f, 0.58f, 1}, {-0.5f, top, -0.5f}, {0.5f, 0.5f, 0.5f});
  // The cornice bar last: the bundle puts it on an object of its own.
  if (cornice && !worktop) add("Карниз", {0.9f, 0.9f, 0.88f, 1}, {-0.5f, top, -0.5f}, {0.5f, 0.5f, 0.5f});
  FitToSize(model, size, nullptr);
  return model;
}

}  // namespace

KitchenSetMade MakeKitchenSet(const KitchenSetDef& kit, const std::string& folder, std::array<std::uint8_t, 3> colour,
                              const std::string& res, std::map<std::string, std::string>& files, Json& versions,
                              Json& textureSubcatalogs) {
  auto addBundle = [&](const std::string& model, const std::string& bundleFolder, const Model& shape,
                       const GlbExtras& extras = {}) {
    const std::string bundle = ToGlb(shape, model, bundleFolder + "/" + model, {}, {}, extras);
    files[res + "/Bundles/" + bundleFolder + "/" + model + kPlatformSuffix] = bundle;
    versions.push_back(Json{{"name", model + kPlatformSuffix},
                            {"variants", Json::array({Json{{"dir", "/" + bundleFolder},
                                                           {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                           {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  };
  auto addTextures = [&](const std::string& sub, const std::vector<KitTexture>& textures) {
    if (sub.empty()) return;
    Json list = Json::array();
    for (const KitTexture& t : textures)
      list.push_back(Json{{"id", 100 + static_cast<int>(textureSubcatalogs.size()) * 10 + static_cast<int>(list.size())},
                          {"name", t.name},
                          {"hexColor", t.hex}});
    textureSubcatalogs.push_back(
        Json{{"id", static_cast<int>(textureSubcatalogs.size()) + 2}, {"name", sub}, {"textures", list}});
  };
  addTextures(kit.facades, kit.facadeColours);
  addTextures(kit.worktops, kit.worktopDecors);
  const auto texturesOf = [&](const char* material, const std::string& sub) {
    return Json{{"materialName", material},
                {"catalogs", Json::array({Json{{"catalogName", kBodyColoursCatalog}, {"subcatlogsNames", Json::array({sub})}}})}};
  };
  const std::array<float, 4> body{colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f, 1};
  const std::string modulesFolder = folder + "/" + kKitchenModulesFolder;
  float setWidth = 0, setHeight = 0, setDepth = 0;
  Json modules = Json::array();
  for (const KitModule& m : kit.modules) {
    setWidth += m.size[0];
    setHeight = std::max(setHeight, m.size[1]);
    setDepth = std::max(setDepth, m.size[2]);
    const std::string model = Slug(folder) + "-kit-" + std::to_string(m.id);
    const bool fronts = m.facade && !kit.facades.empty();
    const bool worktop = m.worktop && !kit.worktops.empty();
    const char* frontMaterial = m.frontMaterial ? m.frontMaterial : "Фасад";
    const Model shape = KitModuleModel(m.size, body, fronts, worktop, fronts && m.secondFacade, fronts && m.frontOnly,
                                       m.cornice && !worktop && !(fronts && m.frontOnly), frontMaterial);
    GlbExtras extras;
    // The module measures its planks' and materials' areas for calculators that price by area.
    extras.components.emplace_back("DuduverudIzeriv.SquareCalculator", "{}");
    // The worktop is the model's last mesh.
    if (worktop && m.worktopObject) extras.children.push_back({"Столешница", {shape.meshes.size() - 1}});
    if (m.cornice && !worktop && !(fronts && m.frontOnly)) {
      extras.children.push_back({kCorniceObject, {shape.meshes.size() - 1}});
      extras.components.emplace_back("DuduverudIzeriv.ScalePreserverConfig",
                                     Json{{"m_topBaguettes", {{"m_forward", kCorniceObject}}}}.dump());
    }
    addBundle(model, modulesFolder, shape, extras);
    // The program names an element's icon after the element and its model folder.
    files[res + "/Textures/Icons/" + folder + "/" + m.name + " " + kKitchenModulesFolder + "_icon.png"] =
        MadeToOrderIcon(colour, m.facade ? std::max(1, static_cast<int>(m.size[0] / 0.3f)) : 1, false, m.size[0] / m.size[1]);
    Json textures = Json::array();
    if (!(fronts && m.frontOnly) && m.bodyColours) textures.push_back(texturesOf("Корпус", "Корпус"));
    if (fronts) textures.push_back(texturesOf(frontMaterial, kit.facades));
    if (fronts && m.secondFacade) textures.push_back(texturesOf("Фасад 2", kit.facades));
    if (m.worktop && !kit.worktops.empty()) textures.push_back(texturesOf("Столешница", kit.worktops));
    Json record{{"name", m.name},
                {"id", m.id},
                {"vendorCode", "DF-" + std::to_string(m.id)},
                {"description", "Модуль: " + kit.name},
                {"factory", kit.company},
                {"size", {{"width", m.size[0]}, {"height", m.size[1]}, {"length", m.size[2]}}},
                {"price", m.price},
                {"currency", "руб."},
                {"type", 11},
                {"modelPath", modulesFolder},
                {"linkModelName", model},
                {"iconFolder", folder},
                // The module's root object, as the registry gives it when the set's card offers
                // its elements: the elements catalog's name (its "Комплексный"), also when the
                // catalog comes before the set's card is known.
                {"rootObject", kit.elements},
                {"furnitureTextures", textures}};
    if (!m.parts.empty()) {
      Json groups = Json::array();
      for (const auto& [group, part] : m.parts) {
        Json choice{{"name", part}};
        if (m.lastPartAmount && &part == &m.parts.back().second) choice["amount"] = m.lastPartAmount;
        groups.push_back(Json{{"name", group}, {"currentPart", part}, {"parts", Json::array({choice})}});
      }
      record["additionalParts"] = groups;
    }
    modules.push_back(std::move(record));
  }
  // The set's own model: a low plinth the modules stand along (a set whose model has no part is an
  // empty kit, which the editor clears away before its modules are placed).
  const std::string setModel = Slug(folder) + "-kit-" + std::to_string(kit.id);
  Model plinth = BoxModel({0.3f, 0.3f, 0.3f, 1});
  FitToSize(plinth, {setWidth, 0.1f, std::min(setDepth, 0.5f)}, nullptr);
  addBundle(setModel, folder, plinth);
  files[res + "/Textures/Icons/" + folder + "/" + kit.name + "_icon.png"] =
      MadeToOrderIcon(colour, std::max<int>(2, static_cast<int>(kit.modules.size())), false, setWidth / setHeight);
  KitchenSetMade made;
  made.card = Json{{"name", kit.name},
                   {"id", kit.id},
                   {"vendorCode", "DF-" + std::to_string(kit.id)},
                   {"description", kit.description},
                   {"factory", kit.company},
                   {"size", {{"width", std::round(setWidth * 1000) / 1000}, {"height", setHeight}, {"length", setDepth}}},
                   // The set itself costs nothing: the estimate adds its modules' prices to its own.
                   {"price", 0},
                   {"currency", "руб."},
                   {"type", 9},
                   {"elementsCatalog", Json::array({kit.elements})},
                   {"modelPath", folder},
                   {"linkModelName", setModel},
                   {"iconFolder", folder}};
  if (kit.estimate) made.card["estimate"] = true;
  if (!kit.setParts.empty()) {
    Json groups = Json::array();
    for (const auto& [group, part] : kit.setParts)
      groups.push_back(Json{{"name", group}, {"currentPart", part}, {"parts", Json::array({Json{{"name", part}}})}});
    made.card["additionalParts"] = groups;
  }
  made.elementsCatalog = Json{{"name", kit.elements}, {"id", kit.id}, {"furnitureElements", modules}};
  for (const KitModule& p : kit.pieces) {
    const std::string model = Slug(folder) + "-" + std::to_string(p.id);
    addBundle(model, folder, KitModuleModel(p.size, body, false, false));
    files[res + "/Textures/Icons/" + folder + "/" + p.name + "_icon.png"] =
        MadeToOrderIcon(colour, std::max(1, static_cast<int>(p.size[0] / 0.6f)), false, p.size[0] / p.size[1]);
    made.pieces.push_back(Json{{"name", p.name},
                               {"id", p.id},
                               {"vendorCode", "DF-" + std::to_string(p.id)},
                               {"description", kit.catalog.empty() ? kit.description : kit.catalog},
                               {"factory", kit.company},
                               {"size", {{"width", p.size[0]}, {"height", p.size[1]}, {"length", p.size[2]}}},
                               {"price", p.price},
                               {"currency", "руб."},
                               {"type", 0},
                               {"modelPath", folder},
                               {"linkModelName", model},
                               {"iconFolder", folder},
                               {"furnitureTextures", Json::array({texturesOf("Корпус", "Корпус")})}});
  }
  return made;
}


}  // namespace demo_factory
