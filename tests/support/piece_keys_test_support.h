#pragma once

// The keys of an artifact piece's rows in the equipment column, for the tests that list them.

#include <string>
#include <vector>

namespace orr::columntest {

// The keys of piece `n`'s rows (1 to 5), in order: its icon, its name, its main stat (a fixed
// line for the flower and the plume, the drop-down of its field for the others), its star and
// level sliders and its sub-stat card.
inline std::vector<std::string> pieceRowKeys(int n) {
    static const char* const fields[5][3] = {{"fstar", "flv", ""},
                                             {"pstar", "plv", ""},
                                             {"sstar", "slv", "artifact3mainstatcat"},
                                             {"gstar", "glv", "artifact4mainstatcat"},
                                             {"cstar", "clv", "artifact5mainstatcat"}};
    const std::string N = std::to_string(n);
    const auto& f = fields[n - 1];
    return {"pieceIcon:" + N,
            "pieceName:" + N,
            *f[2] != '\0' ? "dropDown:" + std::string(f[2]) : "mainStat:" + N,
            "slider:" + std::string(f[0]),
            "slider:" + std::string(f[1]),
            "subStatCard:" + N};
}

} // namespace orr::columntest
