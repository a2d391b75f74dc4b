#include "views/controls/input_columns.h"

namespace orr {

namespace {

using S = MyHomePageState;

// The character column's sliders: label key, field.
constexpr ColumnSlider characterSliderRows[] = {
    {"Lv", &S::level},
    {"Normal Attack Lv", &S::normalatklv},
    {"Elemental Skill Lv", &S::eskilllv},
    {"Elemental Burst Lv", &S::eburstlv},
    {"Constellation", &S::Constellation},
};

// The weapon card's sliders: label key, field.
constexpr ColumnSlider weaponSliderRows[] = {
    {"Lv", &S::weaponlv},
    {"Refinement", &S::weaponref},
};

// The artifact pieces: piece, icon, name key, fixed main stat, main-stat drop-down, star
// field, level field.
// clang-format off
constexpr PieceRow pieces[] = {
    {1, "images/Icon_Flower_of_Life.png", "Flower:", "HP", nullptr, &S::fstar, &S::flv},
    {2, "images/Icon_Plume_of_Death.png", "Plume:", "ATK", nullptr, &S::pstar, &S::plv},
    {3, "images/Icon_Sands_of_Eon.png", "Sands:", "", &S::artifact3mainstatcat, &S::sstar, &S::slv},
    {4, "images/Icon_Goblet_of_Eonothem.png", "Goblet:", "", &S::artifact4mainstatcat, &S::gstar, &S::glv},
    {5, "images/Icon_Circlet_of_Logos.png", "Circlet:", "", &S::artifact5mainstatcat, &S::cstar, &S::clv},
};

// Main-stat drop-downs: code, label key, "%" after it.
constexpr MainStatItem sandsItems[] = {
    {1, "HP", true},
    {2, "ATK", true},
    {3, "DEF", true},
    {4, "Elemental Mastery", false},
    {5, "Energy Recharge", true},
};

constexpr MainStatItem gobletItems[] = {
    {1, "HP", true},
    {2, "ATK", true},
    {3, "DEF", true},
    {4, "Elemental Mastery", false},
    {5, "Physical Damage", true},
    {6, "Pyro Damage", true},
    {7, "Hydro Damage", true},
    {8, "Cryo Damage", true},
    {9, "Electro Damage", true},
    {10, "Anemo Damage", true},
    {11, "Geo Damage", true},
};

constexpr MainStatItem circletItems[] = {
    {1, "HP", true},
    {2, "ATK", true},
    {3, "DEF", true},
    {4, "Elemental Mastery", false},
    {5, "Critical Rate", true},
    {6, "Critical Damage", true},
    {7, "Healing Bonus", true},
};
// clang-format on

// The sub-stat card lists the editor's rows in this order: flat ATK (row 9) before flat HP
// (row 8), unlike the editor.
constexpr int64_t cardOrder[] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10};

} // namespace

std::span<const ColumnSlider> characterSliders() {
    return characterSliderRows;
}

std::span<const ColumnSlider> weaponSliders() {
    return weaponSliderRows;
}

std::span<const PieceRow> pieceRows() {
    return pieces;
}

std::span<const MainStatItem> mainStatItems(IntegerField field) {
    if (field == &S::artifact3mainstatcat) {
        return sandsItems;
    }
    if (field == &S::artifact4mainstatcat) {
        return gobletItems;
    }
    if (field == &S::artifact5mainstatcat) {
        return circletItems;
    }
    return {};
}

std::span<const int64_t> subStatCardOrder() {
    return cardOrder;
}

} // namespace orr
