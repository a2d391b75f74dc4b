/*
 * Checks the weapon and artifact-set picture tables of ReferenceTables: their sizes, the whole
 * path stored for sample keys, that weapons offered by no picker still have entries, and that
 * unknown keys miss. Paths are read through orr::entry, which the tests compare with an optional
 * string. Presence is read through orr::lookup, which the tests compare with a pointer or nullptr.
 */
#include "state/lookup.h"
#include "state/reference_tables.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

const orr::ReferenceTables& tables() {
    // The tables are built once, on first use, and shared by every test, so no case rebuilds them.
    static const orr::ReferenceTables built;
    return built;
}

TEST(ImageCatalogues, HoldTheirCounts) {
    // 39 offered weapons, 5 type icons, 14 weapons no picker offers.
    EXPECT_EQ(tables().weaponimages.size(), 58u);
    EXPECT_EQ(tables().artifactsetimages.size(), 17u);
}

TEST(ImageCatalogues, PathsAreGivenWhole) {
    struct Case {
        const char* key;
        const char* path;
    };
    const Case weapons[] = {
        {"amos", "images/weapon/Weapon_Amos.png"},
        {"jadecutter", "images/weapon/Weapon_Primordial_Jade_Cutter.png"},
        {"catch", "images/weapon/Weapon_The_Catch.png"},
        {"redhorn", "images/weapon/ittobis.png"},
        {"kagura", "images/weapon/yaebis.png"},
        {"sealord", "images/weapon/Weapon_Luxurious_Sea-Lord.png"},
        {"lostprayer", "images/weapon/Weapon_Lost_Prayer_to_the_Sacred_Winds.png"},
        {"polearm", "images/weapon/Icon_Polearm.png"},
        {"bow", "images/weapon/Icon_Bow.png"},
        {"catalyst", "images/weapon/Icon_Catalyst.png"},
        {"alleyhunter", "images/weapon/Weapon_Alley_Hunter.png"},
        {"ebonybow", "images/weapon/Weapon_Ebony_Bow.png"},
    };
    for (const auto& c : weapons) {
        // A missing key shows up as an empty optional, which fails the comparison instead of
        // crashing. The key is streamed so the failing case is named.
        EXPECT_EQ(orr::entry(tables().weaponimages, c.key), std::optional<std::string>{c.path})
            << c.key;
    }
    const Case sets[] = {
        {"blizzard", "images/Item_Snowswept_Memory.png"},
        {"maiden", "images/Item_Maiden's_Distant_Love.png"},
        {"pale", "images/Item_Stainless_Bloom.png"},
        {"husk", "images/Item_Bloom_Times.png"},
        {"bolide", "images/Item_Summer_Night_Bloom.png"},
    };
    for (const auto& c : sets) {
        EXPECT_EQ(orr::entry(tables().artifactsetimages, c.key), std::optional<std::string>{c.path})
            << c.key;
    }
}

TEST(ImageCatalogues, WeaponsNoPickerOffersStillHavePictures) {
    for (const char* key :
         {"alleyhunter", "blackcliffwarbow", "compoundbow", "elegyfortheend", "favoniuswarbow",
          "sacrificialbow", "thestringless", "theviridescenthunt", "windblumeode", "slingshot",
          "sharpshooteroath", "recurvebow", "messenger", "ebonybow"}) {
        // Only presence is checked here; the paths of these weapons are not compared.
        EXPECT_NE(orr::lookup(tables().weaponimages, key), nullptr) << key;
    }
}

TEST(ImageCatalogues, UnknownKeysFindNoPicture) {
    EXPECT_EQ(orr::lookup(tables().weaponimages, "excalibur"), nullptr);
    // Keys match exactly, so a capitalised form of a listed key finds nothing.
    EXPECT_EQ(orr::lookup(tables().weaponimages, "Amos"), nullptr);
    EXPECT_EQ(orr::lookup(tables().artifactsetimages, "unknownset"), nullptr);
    EXPECT_EQ(orr::lookup(tables().artifactsetimages, ""), nullptr);
}

} // namespace
