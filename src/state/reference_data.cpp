// ReferenceTables' constructor: every table filled from its *_data.cpp file.

#include "state/reference_data.h"

namespace orr {

ReferenceTables::ReferenceTables() {
    data::fillCharacterTables(*this);
    data::fillImageCatalogues(*this);
    data::fillArtifactMainStatTables(*this);
    data::fillEnemyResistanceTable(*this);
    data::fillTalentTables(*this);
    data::fillPartyBuffTables(*this);
}

} // namespace orr
