#pragma once
// The demo pack's help slide sets: one package per set (the planner's and the wardrobe
// constructor's) under the resources folder's help folder, each a JSON object with the set kind
// and its slides, every slide a title, a line of text and a picture the pack draws itself.
#include <map>
#include <string>

namespace demo_factory {

// The folder of the help packages under the resources folder, as the program asks for them.
inline constexpr const char* kHelpFolder = "Help";
// The package names of the two sets (the set's name, "2019", the platform suffix).
inline constexpr const char* kPlanerHelpPackage = "Planer2019_android";
inline constexpr const char* kCupboardHelpPackage = "Cupboard2019_android";
// The slide titles of each set, in showing order.
inline constexpr const char* kPlanerHelpSlides[] = {"Стены", "Мебель", "Вид 3D"};
inline constexpr const char* kCupboardHelpSlides[] = {"Размеры шкафа", "Двери"};

// The package bytes of a set (0 the planner's, 1 the wardrobe's).
std::string HelpSlidesPackage(int type);
// Adds both packages to `files` under `resourcesFolder`.
void AddHelpSlides(std::map<std::string, std::string>& files, const std::string& resourcesFolder);

}  // namespace demo_factory
