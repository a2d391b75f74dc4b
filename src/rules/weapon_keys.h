#pragma once

#include <string_view>

namespace orr {

// The weapon keys that the engine compares the chosen weapon against, each named once. A test
// checks every one against the weapon catalogue.
namespace weapon_key {
inline constexpr std::string_view brokenpines = "brokenpines";
inline constexpr std::string_view theCatch = "catch"; // "catch" is a C++ keyword
inline constexpr std::string_view crescentpike = "crescentpike";
inline constexpr std::string_view dragonspine = "dragonspine";
inline constexpr std::string_view hamayumi = "hamayumi";
inline constexpr std::string_view homa = "homa";
inline constexpr std::string_view kagura = "kagura";
inline constexpr std::string_view lostprayer = "lostprayer";
inline constexpr std::string_view memoryofdust = "memoryofdust";
inline constexpr std::string_view polarstar = "polarstar";
inline constexpr std::string_view redhorn = "redhorn";
inline constexpr std::string_view sealord = "sealord";
inline constexpr std::string_view serpent = "serpent";
inline constexpr std::string_view skywardatlas = "skywardatlas";
inline constexpr std::string_view skywardpride = "skywardpride";
inline constexpr std::string_view snowtomb = "snowtomb";
inline constexpr std::string_view unforged = "unforged";
inline constexpr std::string_view vortex = "vortex";
inline constexpr std::string_view whitetassel = "whitetassel";
inline constexpr std::string_view widsith = "widsith";
inline constexpr std::string_view wolf = "wolf";
} // namespace weapon_key

// The weapon-type keys that the engine compares a character's weapon type against.
namespace weapon_type {
inline constexpr std::string_view bow = "bow";
inline constexpr std::string_view catalyst = "catalyst";
} // namespace weapon_type

} // namespace orr
