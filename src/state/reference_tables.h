#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orr {

// A table keyed by text (character, element, weapon, set or talent-row name). The transparent
// comparator lets a lookup by std::string_view or const char* find its entry without allocating.
template <class Value> using TextTable = std::map<std::string, Value, std::less<>>;

// A table keyed by an integer: a character, piece or talent level, a star rating, a theme id,
// an enemy type id or a party count.
template <class Value> using NumberTable = std::map<int64_t, Value>;

// An image is referred to by its asset path relative to the asset root ("images/ganyu.png");
// the application resolves it as qrc:/ followed by the path.
using ImageRef = std::string;

// What characterinfo holds for one character.
struct CharacterInfo {
    ImageRef iconimage;   // small portrait: drawer header, panel analysis card
    ImageRef splashimage; // large art: background of the character header
    std::string element;  // element key
    std::string wtype;    // weapon-type key; the weapon picker lists only this type
    int64_t color = 0;    // theme id: themecharacters holds this character under it
    std::string en;       // English name
    int64_t energy = 0;   // energy of the Elemental Burst
};

// An enemy's resistances in whole percent, always in the element order below; 999 marks an
// immunity. Looked up by element key like a map ("physical", "pyro", ..., "geo").
class ResistanceRecord {
public:
    using key_type = std::string_view;
    using mapped_type = int64_t;
    using value_type = std::pair<std::string_view, int64_t>;
    using const_iterator = const value_type*;

    static constexpr auto elements = std::to_array<std::string_view>(
        {"physical", "pyro", "hydro", "dendro", "electro", "anemo", "cryo", "geo"});
    // A record holds exactly eight entries.
    static_assert(elements.size() == 8);

    // Every element at `base`, except the elements listed in `others` with their own values.
    ResistanceRecord(int64_t base, std::span<const value_type> others);

    // The entry of `element`, or end() for a text that is not an element key.
    const_iterator find(std::string_view element) const;
    const_iterator begin() const { return entries_.data(); }
    const_iterator end() const { return entries_.data() + entries_.size(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::array<value_type, elements.size()> entries_;
};

// One talent row: its value at each talent level 1 to 15, looked up by level like a map. A
// level outside 1 to 15 finds no entry. Read a value as a real number with
// orr::entry(tables.raidentalents, "transcendence", eskilllv); read the row that holds integers
// with orr::lookup(tables.eulatalents, "Icetide RES Decrease")->integerAt(eskilllv).
class TalentRow {
public:
    static constexpr int64_t levelCount = 15;
    using key_type = int64_t;
    using mapped_type = double;
    using value_type = std::pair<int64_t, double>;
    using const_iterator = const value_type*;

    // `values` are the row's values at levels 1 to 15. `integers` marks a row whose values are
    // whole numbers read as integers ("Icetide RES Decrease").
    explicit TalentRow(const std::array<double, levelCount>& values, bool integers = false);

    const_iterator find(int64_t level) const;
    const_iterator begin() const { return levels_.data(); }
    const_iterator end() const { return levels_.data() + levels_.size(); }
    std::size_t size() const { return levels_.size(); }

    bool holdsIntegers() const { return integers_; }
    // The value at `level` as an integer, for a row that holds integers; no entry for any
    // other row or for a level outside 1 to 15.
    std::optional<int64_t> integerAt(int64_t level) const;

private:
    std::array<value_type, levelCount> levels_;
    bool integers_;
};

// Talent table of one character: row name, exact to the byte, to the row.
using TalentTable = TextTable<TalentRow>;

// One entry of the enemy drop-down: the type id and its display name (a translation key).
struct EnemyType {
    int64_t id;
    std::string_view name;
};

// The 82 enemy types in the order in which the enemy drop-down offers them.
std::span<const EnemyType> enemyTypes();

// The built-in game data of the calculator (character data, images, artifact main stats,
// enemy resistances, party buffs, talents). Filled once by the constructor; never changed.
// Read every entry through orr::lookup / orr::entry.
struct ReferenceTables {
    ReferenceTables();

    // Characters: info records, theme ids and element icons.
    TextTable<CharacterInfo> characterinfo;
    NumberTable<std::string> themecharacters;
    TextTable<ImageRef> elementimages;

    // Character key -> character level (1, 10, ..., 90) -> base ATK, DEF, HP.
    TextTable<NumberTable<int64_t>> levelatkmap;
    TextTable<NumberTable<int64_t>> leveldefmap;
    TextTable<NumberTable<int64_t>> levelhpmap;

    // Character key -> character level -> ascension stat in percent; a character has a row in
    // exactly one of the four.
    TextTable<NumberTable<double>> levelCDmap;
    TextTable<NumberTable<double>> levelERmap;
    TextTable<NumberTable<double>> levelCRmap;
    TextTable<NumberTable<double>> levelGeoDMGpercentmap;

    // Character level -> element bonus in percent, whatever the character. Empty.
    NumberTable<double> levelPhysicalDMGpercentmap;
    NumberTable<double> levelPyroDMGpercentmap;
    NumberTable<double> levelHydroDMGpercentmap;
    NumberTable<double> levelCryoDMGpercentmap;
    NumberTable<double> levelElectroDMGpercentmap;
    NumberTable<double> levelAnemoDMGpercentmap;

    // Every character level 1 to 90 -> base damage of the transformative reactions.
    NumberTable<double> reactionbasemap;

    // Weapon or weapon-type key -> picture; artifact set key -> picture.
    TextTable<ImageRef> weaponimages;
    TextTable<ImageRef> artifactsetimages;

    // Artifact main stats: star (4, 5) -> piece level (1, 4, 8, 12, 16, 20) -> value. The flat
    // HP, ATK and Elemental Mastery tables hold whole numbers, the others percentages.
    NumberTable<NumberTable<int64_t>> flowerhpmap;
    NumberTable<NumberTable<int64_t>> plumeatkmap;
    NumberTable<NumberTable<double>> sandsHPpercentmap;
    NumberTable<NumberTable<double>> sandsatkpercentmap;
    NumberTable<NumberTable<double>> sandsdefpercentmap;
    NumberTable<NumberTable<double>> sandsERpercentmap;
    NumberTable<NumberTable<int64_t>> sandsEMmap;
    NumberTable<NumberTable<double>> gobletHPpercentmap;
    NumberTable<NumberTable<double>> gobletatkpercentmap;
    NumberTable<NumberTable<double>> gobletdefpercentmap;
    NumberTable<NumberTable<int64_t>> gobletEMmap;
    NumberTable<NumberTable<double>> gobletPhysicalDMGpercentmap;
    NumberTable<NumberTable<double>> gobletelementDMGpercentmap;
    NumberTable<NumberTable<double>> circletHPpercentmap;
    NumberTable<NumberTable<double>> circletatkpercentmap;
    NumberTable<NumberTable<double>> circletdefpercentmap;
    NumberTable<NumberTable<int64_t>> circletEMmap;
    NumberTable<NumberTable<double>> circletCRmap;
    NumberTable<NumberTable<double>> circletCDmap;

    // Enemy type id (1 to 82) -> resistances.
    NumberTable<ResistanceRecord> enemyresmap;

    // Talent tables, one per character.
    TalentTable yoimiyatalents;
    TalentTable ganyutalents;
    TalentTable ayakatalents;
    TalentTable raidentalents;
    TalentTable hutaotalents;
    TalentTable eulatalents;
    TalentTable ittotalents;
    TalentTable xiaotalents;
    TalentTable zhonglitalents;
    TalentTable yaetalents;

    // Party buffs: the member's talent level (1 to 15) -> buff size; yunjinpassivemap is keyed
    // by the number of element types in the party (1 to 4).
    NumberTable<double> raideneburstbonusmap;
    NumberTable<double> bennetqatkmap;
    NumberTable<double> kujoeatkmap;
    NumberTable<int64_t> gorouedefmap;
    NumberTable<double> shenheequillmap;
    NumberTable<int64_t> shenheqresmap;
    NumberTable<double> yunjinqdmgmap;
    NumberTable<double> yunjinpassivemap;
    NumberTable<int64_t> monaqdmgmap;
};

} // namespace orr
