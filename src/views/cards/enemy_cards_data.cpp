// The "EnemyResistance Panel"'s resistance columns, in display order.

#include "views/cards/stats_tables.h"

namespace orr {

// Returns a span over a function-local static array. The array is built once, on the first call,
// and lives for the rest of the program. Each column pairs a key, a caption, a swatch colour and
// the state field that holds that enemy resistance. The array order is the order the columns are
// shown in.
std::span<const ResistanceColumn> resistanceColumns() {
    using S = MyHomePageState;
    using source::shade;
    using enum Swatch;
    // clang-format off
    static const ResistanceColumn columns[] = {
        {"physical", "Physical", black, &S::enemyPhysicalresv},
        {"pyro", "Pyro", shade(red), &S::enemyPyroresv},
        {"hydro", "Hydro", shade(blue), &S::enemyHydroresv},
        {"dendro", "Dendro", shade(green), &S::enemyDendroresv},
        {"electro", "Electro", shade(purple), &S::enemyElectroresv},
        {"anemo", "Anemo", shade(green, 700), &S::enemyAnemoresv},
        {"cryo", "Cryo", shade(blue, 100), &S::enemyCryoresv},
        {"geo", "Geo", shade(yellow), &S::enemyGeoresv},
    };
    // clang-format on
    return columns;
}

} // namespace orr
