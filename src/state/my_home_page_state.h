#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "state/field_types.h"
#include "state/reference_tables.h"
#include "state/weapon_tables.h"

namespace orr {

class BannerAd;

// The one record of the calculator: every input, option, page field, computed value and
// reference table of the page, each under the name the rest of the system uses for it.
// Fields are plain members, read and written directly; a store does nothing but store.
// Assigning a computed field is its setter: it keeps exactly the value given and requests
// nothing. The tables come from the two bases; every scalar field is declared, with its
// initial value, by the list in state/fields.def.
struct MyHomePageState : ReferenceTables, WeaponLevelTables {
    // The page's banner advertisement, created by the start hook; none until then.
    std::shared_ptr<BannerAd> bannerad;

#define ORR_FIELD(kind, family, name, initial) FieldType<FieldKind::kind> name = initial;
#include "state/fields.def"
#undef ORR_FIELD
};

} // namespace orr
