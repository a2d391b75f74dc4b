/*
 * Holds the static tile tables behind the weapon picker and both set pickers. Weapon tiles are
 * grouped by type in runs of 8 bows, 7 swords, 9 claymores, 14 polearms and 6 catalysts, 44 in
 * all. weaponPickerTiles relies on each type forming one contiguous run, so a tile placed outside
 * its run would be cut off. The last tile of each run, Custom, carries the type key as its weapon
 * key. Set tiles leave the type empty, and their keys are the set keys that the set flags are
 * matched against.
 */
#include "rules/pickers.h"

namespace orr {

namespace {

// The weapon picker's tiles: display name, weapon key, weapon type; each type's list in the
// order the picker shows it, ending with that type's custom weapon.
// clang-format off
constexpr PickerEntry weaponTiles[] = {
    {"Amos' Bow", "amos", "bow"},
    {"Skyward Harp", "skywardharp", "bow"},
    {"Thundering Pulse", "thunderingpulse", "bow"},
    {"Prototype Crescent", "prototypecrescent", "bow"},
    {"Rust", "rust", "bow"},
    {"Polar Star", "polarstar", "bow"},
    {"Hamayumi", "hamayumi", "bow"},
    {"Custom", "bow", "bow"},
    {"Mistsplitter Reforged", "mistsplitterreforged", "sword"},
    {"Primordial Jade Cutter", "jadecutter", "sword"},
    {"Skyward Blade", "skywardblade", "sword"},
    {"Amenoma Kageuchi", "amenomakageuchi", "sword"},
    {"Blackcliff Longsword", "blackclifflongsword", "sword"},
    {"The Black Sword", "theblacksword", "sword"},
    {"Custom", "sword", "sword"},
    {"Song of Broken Pines", "brokenpines", "claymore"},
    {"Redhorn Stonethresher", "redhorn", "claymore"},
    {"Wolf's Gravestone", "wolf", "claymore"},
    {"Luxurious Sea-Lord", "sealord", "claymore"},
    {"Serpent Spine", "serpent", "claymore"},
    {"Snow-Tombed Starsilver", "snowtomb", "claymore"},
    {"The Unforged", "unforged", "claymore"},
    {"Skyward Pride", "skywardpride", "claymore"},
    {"Custom", "claymore", "claymore"},
    {"Engulfing Lightning", "engulfinglightning", "polearm"},
    {"Skyward Spine", "skywardspine", "polearm"},
    {"The Catch", "catch", "polearm"},
    {"Staff of Homa", "homa", "polearm"},
    {"Primordial Jade Winged-Spear", "primordialjadewingedspear", "polearm"},
    {"Deathmatch", "deathmatch", "polearm"},
    {"Dragon's Bane", "dragonsbane", "polearm"},
    {"Vortex Vanquisher", "vortex", "polearm"},
    {"Favonius Lance", "favoniuslance", "polearm"},
    {"Black Tassel", "blacktassel", "polearm"},
    {"Dragon Spine", "dragonspine", "polearm"},
    {"Crescent Pike", "crescentpike", "polearm"},
    {"White Tassel", "whitetassel", "polearm"},
    {"Custom", "polearm", "polearm"},
    {"Kagura's Verity", "kagura", "catalyst"},
    {"Memory of Dust", "memoryofdust", "catalyst"},
    {"Skyward Atlas", "skywardatlas", "catalyst"},
    {"Lost Prayer to the Sacred Winds", "lostprayer", "catalyst"},
    {"The Widsith", "widsith", "catalyst"},
    {"Custom", "catalyst", "catalyst"},
};

// The set pickers' tiles: display name, set key, in the order both pickers show them.
constexpr PickerEntry setTiles[] = {
    {"Blizzard Strayer", "blizzard", ""},
    {"Troupe's Dawnlight", "troupe", ""},
    {"Noblesse Oblige", "royal", ""},
    {"Gladiator's Finale", "gladiator", ""},
    {"Maiden Beloved", "maiden", ""},
    {"Thundering Fury", "thunderbird", ""},
    {"Thundersoother", "thundersoother", ""},
    {"Reminiscence of Shime", "reminiscenceofshime", ""},
    {"Emblem of Severed Fate", "tsuba", ""},
    {"Crimson Witch of Flames", "witch", ""},
    {"Pale Flame", "pale", ""},
    {"Husk of Opulent Dreams", "husk", ""},
    {"Bloodstained Chivalry", "blood", ""},
    {"Viridescent Venerer", "viridescent", ""},
    {"Archaic Petra", "archaic", ""},
    {"Tenacity of the Millelith", "tenacity", ""},
    {"Retracing Bolide", "bolide", ""},
};
// clang-format on

} // namespace

// The span views a static constexpr array, so it stays valid for the whole program and callers may
// keep it.
std::span<const PickerEntry> weaponPickerList() {
    return weaponTiles;
}

// Seventeen tiles. The same table serves slot A and slot B, so the two pickers always show the
// same order. A key here that no set flag names would still be stored into a slot, but it would
// switch no flag on.
std::span<const PickerEntry> setPickerList() {
    return setTiles;
}

} // namespace orr
