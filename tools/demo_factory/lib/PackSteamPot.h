#pragma once
// «Кастрюля» of the kitchen catalog: a pot whose lid («Крышка») lifts off when the pot is
// opened, and steam («Пар», a particle emitter over the rim) that rises while it is open. Its model
// carries the program's furniture animation, the tween of the lid, the emitter with its particles
// animation, and the calls that start the steam when the lid is off and stop it when the lid is
// back. Listed last in the kitchen's «Оборудование».

#include <map>
#include <string>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

inline constexpr const char* kSteamPotName = "Кастрюля";
inline constexpr int kSteamPotId = 9141;
inline constexpr const char* kSteamPotModel = "df-steam-pot";
// The lid's and the steam's objects below the model's root.
inline constexpr const char* kSteamPotLid = "Крышка";
inline constexpr const char* kSteamPotSteam = "Пар";
// Metres: the pot's width with its handles, its depth and its height with the lid on.
inline constexpr float kSteamPotWidth = 0.36f, kSteamPotDepth = 0.31f, kSteamPotHeight = 0.26f;

// The model's bundle bytes: the pot as the body, the lid and the steam on objects of their own.
std::string SteamPotBundle();

// Adds the pot to the kitchen catalog's file in `files` (its «Оборудование», else its last
// subcatalog), its bundle and icon to `files`, the bundle's version to `versions` and its price row
// to `sheet`; nothing when the pack has no kitchen catalog.
void AddSteamPot(std::map<std::string, std::string>& files, Json& versions, Json& sheet);

}  // namespace demo_factory
