// Image catalogues: the picture of every weapon and weapon type, and of every artifact set.

#include "state/reference_data.h"

namespace orr::data {
namespace {

// One catalogue entry as two pointers to string literals, which live for the whole program, so the
// row arrays can be constexpr and own no storage. Every shown row sets both fields and none is
// null, so each row gives the table both a key and a path.
struct ImageRow {
    // Lower case without spaces in every shown row; each key occurs only once within its array, so
    // no row is shadowed by a later row with the same key.
    const char* key;
    // A relative path under images/. Several keys are not spelled like their file name, so a path
    // cannot be derived from its key and has to be listed.
    const char* path;
};

// clang-format off
// weaponimages: weapon key -> picture, grouped by the type under which the weapon picker lists
// it; then the five weapon-type keys (the type icons of the custom weapons); then the weapon
// keys that no picker offers.
constexpr ImageRow weaponImageRows[] = {
    {"amos", "images/weapon/Weapon_Amos.png"},
    {"skywardharp", "images/weapon/Weapon_Skyward_Harp.png"},
    {"thunderingpulse", "images/weapon/Weapon_Thundering_Pulse.png"},
    {"prototypecrescent", "images/weapon/Weapon_Prototype_Crescent.png"},
    {"rust", "images/weapon/Weapon_Rust.png"},
    {"polarstar", "images/weapon/Weapon_Polar_Star.png"},
    {"hamayumi", "images/weapon/Weapon_Hamayumi.png"},
    {"mistsplitterreforged", "images/weapon/Weapon_Mistsplitter_Reforged.png"},
    {"jadecutter", "images/weapon/Weapon_Primordial_Jade_Cutter.png"},
    {"skywardblade", "images/weapon/Weapon_Skyward_Blade.png"},
    {"amenomakageuchi", "images/weapon/Weapon_Amenoma_Kageuchi.png"},
    {"blackclifflongsword", "images/weapon/Weapon_Blackcliff_Longsword.png"},
    {"theblacksword", "images/weapon/Weapon_The_Black_Sword.png"},
    {"brokenpines", "images/weapon/Weapon_Song_of_Broken_Pines.png"},
    {"redhorn", "images/weapon/ittobis.png"},
    {"wolf", "images/weapon/Weapon_Wolfs_Gravestone.png"},
    {"sealord", "images/weapon/Weapon_Luxurious_Sea-Lord.png"},
    {"serpent", "images/weapon/Weapon_Serpent_Spine.png"},
    {"snowtomb", "images/weapon/Weapon_Snow-Tombed_Starsilver.png"},
    {"unforged", "images/weapon/Weapon_The_Unforged.png"},
    {"skywardpride", "images/weapon/Weapon_Skyward_Pride.png"},
    {"engulfinglightning", "images/weapon/Weapon_Engulfing_Lightning.png"},
    {"skywardspine", "images/weapon/Weapon_Skyward_Spine.png"},
    {"catch", "images/weapon/Weapon_The_Catch.png"},
    {"homa", "images/weapon/Weapon_Staff_of_Homa.png"},
    {"primordialjadewingedspear", "images/weapon/Weapon_Primordial_Jade_Winged_Spear.png"},
    {"deathmatch", "images/weapon/Weapon_Deathmatch.png"},
    {"dragonsbane", "images/weapon/Weapon_Dragons_Bane.png"},
    {"vortex", "images/weapon/Weapon_Vortex_Vanquisher.png"},
    {"favoniuslance", "images/weapon/Weapon_Favonius_Lance.png"},
    {"blacktassel", "images/weapon/Weapon_Black_Tassel.png"},
    {"dragonspine", "images/weapon/Weapon_Dragonspine_Spear.png"},
    {"crescentpike", "images/weapon/Weapon_Crescent_Pike.png"},
    {"whitetassel", "images/weapon/Weapon_White_Tassel.png"},
    {"kagura", "images/weapon/yaebis.png"},
    {"memoryofdust", "images/weapon/Weapon_Memory_of_Dust.png"},
    {"skywardatlas", "images/weapon/Weapon_Skyward_Atlas.png"},
    {"lostprayer", "images/weapon/Weapon_Lost_Prayer_to_the_Sacred_Winds.png"},
    {"widsith", "images/weapon/Weapon_The_Widsith.png"},
    {"bow", "images/weapon/Icon_Bow.png"},
    {"sword", "images/weapon/Icon_Sword.png"},
    {"claymore", "images/weapon/Icon_Claymore.png"},
    {"polearm", "images/weapon/Icon_Polearm.png"},
    {"catalyst", "images/weapon/Icon_Catalyst.png"},
    {"alleyhunter", "images/weapon/Weapon_Alley_Hunter.png"},
    {"blackcliffwarbow", "images/weapon/Weapon_Blackcliff_Warbow.png"},
    {"compoundbow", "images/weapon/Weapon_Compound_Bow.png"},
    {"elegyfortheend", "images/weapon/Weapon_Elegy_for_the_End.png"},
    {"favoniuswarbow", "images/weapon/Weapon_Favonius_Warbow.png"},
    {"sacrificialbow", "images/weapon/Weapon_Sacrificial_Bow.png"},
    {"thestringless", "images/weapon/Weapon_The_Stringless.png"},
    {"theviridescenthunt", "images/weapon/Weapon_The_Viridescent_Hunt.png"},
    {"windblumeode", "images/weapon/Weapon_Windblume_Ode.png"},
    {"slingshot", "images/weapon/Weapon_Slingshot.png"},
    {"sharpshooteroath", "images/weapon/Weapon_Sharpshooter_Oath.png"},
    {"recurvebow", "images/weapon/Weapon_Recurve_Bow.png"},
    {"messenger", "images/weapon/Weapon_Messenger.png"},
    {"ebonybow", "images/weapon/Weapon_Ebony_Bow.png"},
};

// artifactsetimages: artifact set key -> picture.
constexpr ImageRow artifactSetImageRows[] = {
    {"blizzard", "images/Item_Snowswept_Memory.png"},
    {"troupe", "images/Item_Troupes_Dawnlight.png"},
    {"royal", "images/Item_Royal_Flora.png"},
    {"gladiator", "images/Item_Gladiator_Nostalgia.png"},
    {"maiden", "images/Item_Maiden's_Distant_Love.png"},
    {"thunderbird", "images/Item_Thunderbird's_Mercy.png"},
    {"thundersoother", "images/Item_Thundersoother's_Heart.png"},
    {"reminiscenceofshime", "images/Item_Reminiscence_of_Shime.png"},
    {"witch", "images/Item_Witch's_Flower_of_Blaze.png"},
    {"tsuba", "images/Item_Magnificent_Tsuba.png"},
    {"pale", "images/Item_Stainless_Bloom.png"},
    {"husk", "images/Item_Bloom_Times.png"},
    {"blood", "images/Item_Bloodstained_Flower_of_Iron.png"},
    {"viridescent", "images/Item_In_Remembrance_of_Viridescent_Fields.png"},
    {"archaic", "images/Item_Flower_of_Creviced_Cliff.png"},
    {"tenacity", "images/Item_Flower_of_Accolades.png"},
    {"bolide", "images/Item_Summer_Night_Bloom.png"},
};
// clang-format on

} // namespace

// Copies both arrays into the reference tables, weapons first and artifact sets second. It only
// adds rows; nothing already in either table is cleared beforehand.
void fillImageCatalogues(ReferenceTables& tables) {
    // Rows are read in array order, but each call hands the table only a key and a path, so the
    // array's grouping is not passed on.
    for (const auto& row : weaponImageRows) {
        // The five weapon-type keys go into this same table as the weapons, so a lookup by a type
        // key finds its icon just as a weapon key finds its picture.
        tables.weaponimages.emplace(row.key, row.path);
    }
    // Set pictures go into a table of their own, apart from the weapons; none of the set keys also
    // appears among the weapon keys.
    for (const auto& row : artifactSetImageRows) {
        tables.artifactsetimages.emplace(row.key, row.path);
    }
}

} // namespace orr::data
