#pragma once

// What the damage card tests share: the page context that marks every translated piece, states
// of one character, the cards built from them, finding cards and rows, the shade sets of the
// elements and the percents every label shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "probe/probe_page_rows.h"
#include "state/my_home_page_state.h"
#include "style/palette.h"
#include "views/cards/damage_cards.h"

namespace orr::damagetest {

// Every translated piece shows in angle brackets, so a test sees which parts of a text went
// through the lookup and which were appended as they stand.
inline std::string bracketed(std::string_view key) {
    return "<" + std::string(key) + ">";
}

inline PageContext bracketedContext() {
    PageContext c;
    c.tr = bracketed;
    c.windowWidth = 1280;
    c.windowHeight = 1000;
    return c;
}

using StateSetup = std::function<void(MyHomePageState&)>;

inline MyHomePageState stateFor(const char* character, const StateSetup& setup = {}) {
    MyHomePageState s;
    s.currentcharacter = character;
    if (setup) {
        setup(s);
    }
    return s;
}

using probe::PagePanel;
using probe::PageRow;

// The damage column's cards as their rows, read out as calc-probe prints them.
inline std::vector<PagePanel> panelsFor(const MyHomePageState& s) {
    std::vector<PagePanel> panels;
    for (const CardView& card : buildDamagePanels(s, bracketedContext())) {
        panels.push_back(probe::pagePanel(card));
    }
    return panels;
}

inline const PagePanel* findPanel(const std::vector<PagePanel>& panels,
                                  std::string_view objectName) {
    for (const PagePanel& p : panels) {
        if (p.objectName == objectName) {
            return &p;
        }
    }
    return nullptr;
}

// The row `key` of panel `objectName`; fails the test and gives an empty row when absent.
inline PageRow rowOf(const std::vector<PagePanel>& panels, std::string_view objectName,
                     std::string_view key) {
    const PagePanel* panel = findPanel(panels, objectName);
    if (panel == nullptr) {
        ADD_FAILURE() << "no panel " << objectName;
        return {};
    }
    for (const PageRow& r : panel->rows) {
        if (r.key == key) {
            return r;
        }
    }
    ADD_FAILURE() << "no row " << key << " in " << objectName;
    return {};
}

inline std::vector<std::string> keysOf(const PagePanel& panel,
                                       const std::function<bool(const PageRow&)>& pick) {
    std::vector<std::string> keys;
    for (const PageRow& r : panel.rows) {
        if (pick(r)) {
            keys.push_back(r.key);
        }
    }
    return keys;
}

// The rows that stand in the card itself: tiles (by their tile row) and rows outside a tile.
inline std::vector<std::string> topLevelKeys(const PagePanel& panel) {
    return keysOf(panel, [](const PageRow& r) { return r.tile.empty(); });
}

inline constexpr const char* allCharacters[] = {"ganyu", "yoimiya", "ayaka", "raiden",  "hutao",
                                                "eula",  "itto",    "xiao",  "zhongli", "yae"};

// The shades of a damage row: its swatch, and the shades of its non-critical, expected and
// critical values.
struct ShadeTriple {
    Swatch swatch;
    Shade nc, expected, c;
};

inline constexpr ShadeTriple physicalSet{Swatch::grey, Shade::s500, Shade::s700, Shade::s900};
inline constexpr ShadeTriple cryoSet{Swatch::lightBlue, Shade::s200, Shade::s400, Shade::s600};
inline constexpr ShadeTriple pyroSet{Swatch::red, Shade::s200, Shade::s400, Shade::s600};
inline constexpr ShadeTriple pyroDanceSet{Swatch::red, Shade::s500, Shade::s700, Shade::s900};
inline constexpr ShadeTriple electroSet{Swatch::purple, Shade::s500, Shade::s700, Shade::s900};
inline constexpr ShadeTriple geoSet{Swatch::yellow, Shade::s600, Shade::s700, Shade::s800};
inline constexpr ShadeTriple anemoSet{Swatch::green, Shade::s200, Shade::s400, Shade::s600};

// Every percent field a label shows, each to its own value so that a wrong pick shows.
inline void setPercents(MyHomePageState& s) {
    s.hit1dmgpercent = 11.1;
    s.hit2dmgpercent = 22.2;
    s.hit3dmgpercent = 33.3;
    s.hit4dmgpercent = 44.4;
    s.hit5dmgpercent = 55.5;
    s.hit6dmgpercent = 66.6;
    s.chargedattackdmgpercent = 180.0;
    s.aimdmgpercent = 87.5;
    s.plungedmgpercent = 101.1;
    s.lplungedmgpercent = 202.2;
    s.hplungedmgpercent = 252.5;
    s.ganyucaimdmgpercent = 230.4;
    s.yoimiyacaimdmgpercent = 124.4;
    s.kindlingdmgpercent = 17.75;
    s.aratakikesagiricomboslashdmgpercent = 91.16;
    s.aratakikesagirifinalslashdmgpercent = 190.92;
    s.saichimonjislashdmgpercent = 90.47;
    s.chargedattackspinningdmgpercent = 68.8;
    s.chargedattackfinaldmgpercent = 124.4;
    s.frostflakedmgpercent = 128.0;
    s.frostflakebloomdmgpercent = 217.6;
    s.trailoftheqilindmgpercent = 132.0;
    s.hyoukadmgpercent = 239.0;
    s.teikafiredancebonuspercent = 161.72;
    s.transcendencedmgpercent = 210.24;
    s.transcendenceburstbuff = 0.3;
    s.transcendencecodmgpercent = 75.6;
    s.bloodblossomdmgpercent = 64.0;
    s.icetidevortexpressdmgpercent = 146.0;
    s.icetidevortexholddmgpercent = 245.0;
    s.icewhirlbranddmgpercent = 96.0;
    s.masatsuzetsugiakaushiburstdmgpercent = 307.2;
    s.lemniscaticwindcyclingdmgpercent = 253.0;
    s.stonestelepressdmgpercent = 16.0;
    s.stonesteleholddmgpercent = 80.0;
    s.resonancedmgpercent = 16.5;
    s.sesshousakuradmgpercent = 60.68;
    s.celestialshowerdmgpercent = 70.27;
    s.soumetsucuttingdmgpercent = 112.3;
    s.soumetsubloomdmgpercent = 168.45;
    s.ryukinsaxifragedmgpercent = 127.2;
    s.aurousblazedmgpercent = 122.0;
    s.musounohitotachidmgpercent = 721.44;
    s.musoushinsetsuhit1dmgpercent = 44.74;
    s.musoushinsetsuhit2dmgpercent = 43.95;
    s.musoushinsetsuhit3dmgpercent = 53.83;
    s.musoushinsetsuhit4dmgpercent = 30.94;
    s.musoushinsetsuhit5dmgpercent = 73.94;
    s.musoushinsetsuchargedatkdmgpercent = 61.6;
    s.musoushinsetsuplungedmgpercent = 163.67;
    s.musoushinsetsulplungedmgpercent = 327.32;
    s.musoushinsetsuhplungedmgpercent = 408.83;
    s.resolveinitpercent = 3.89;
    s.resolvepercent = 0.73;
    s.spiritsootherdmgpercent = 303.0;
    s.spiritsootherlowhpdmgpercent = 379.0;
    s.glacialilluminationdmgpercent = 245.6;
    s.lightfallswordbasedmgpercent = 367.16;
    s.lighyfallswordperstackdmgpercent = 74.96;
    s.planetbefalldmgpercent = 401.0;
    s.tenkokenshindmgpercent = 260.0;
    s.tenkothunderboltdmgpercent = 333.82;
    s.meltDMGpercent = 100.0;
    s.vaporizeDMGpercent = 100.0;
}

} // namespace orr::damagetest
