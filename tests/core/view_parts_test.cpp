/*
 * Tests the two pieces that let the page rebuild only what changed. scalarFieldsDigest sums up the
 * page state as one 64-bit value that must differ after any single field change. ViewParts holds
 * named parts, each declaring which inputs it reads (state, theme or window) and a build function;
 * changed() builds only the parts whose inputs moved since its previous call and returns them as a
 * ViewRecord with one field per built part, in part order. The last test checks that buildPageView
 * equals a first changed() over pageViewParts.
 */
#include "views/page/view_parts.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/state_digest.h"
#include "views/page/page_view.h"

namespace {

using orr::MyHomePageState;
using orr::PageContext;
using orr::ViewInputs;

// Two default states must give equal digests, and each single change must alter the digest. That
// includes cases a loose digest could miss: a same-length text, a difference past a text's eighth
// character, a change of 1e-9, and 0.0 flipped to -0.0, which compare equal as doubles but differ
// in their bits.
TEST(StateDigest, FollowsEveryKindOfField) {
    const MyHomePageState fresh;
    const uint64_t before = orr::scalarFieldsDigest(fresh);
    EXPECT_EQ(orr::scalarFieldsDigest(MyHomePageState()), before);

    struct Change {
        std::string name;
        std::function<void(MyHomePageState&)> apply;
    };
    const std::vector<Change> changes{
        {"an integer input", [](MyHomePageState& s) { s.level = 90; }},
        {"a computed real", [](MyHomePageState& s) { s.allatk += 1e-9; }},
        {"a switch", [](MyHomePageState& s) { s.zhonglieOn = !s.zhonglieOn; }},
        {"a text", [](MyHomePageState& s) { s.weapon = "homa"; }},
        {"a text of the same length", [](MyHomePageState& s) { s.weapon = "amoz"; }},
        {"a text holder's ninth character",
         [](MyHomePageState& s) { s.dialoglabel = "12345678x"; }},
        {"the last field", [](MyHomePageState& s) { s.dialoglabel = "user1"; }},
        {"zero turned to minus zero", [](MyHomePageState& s) { s.allatk = -s.allatk; }},
    };
    for (const Change& c : changes) {
        MyHomePageState s;
        c.apply(s);
        EXPECT_NE(orr::scalarFieldsDigest(s), before) << c.name;
    }
}

// A page of three parts that counts its builds: one reads the state, one the theme, one the
// window.
struct CountingParts {
    // One build counter per part, indexed by the counter number given to part().
    std::vector<int> builds = std::vector<int>(3, 0);
    orr::ViewParts parts;

    // The order of the parts here is the order of the names returned by each rebuild.
    CountingParts()
        : parts({part("fromState", ViewInputs::state, 0), part("fromTheme", ViewInputs::theme, 1),
                 part("fromWindow", ViewInputs::window, 2)}) {}

    orr::ViewPart part(const char* name, ViewInputs inputs, int counter) {
        // The lambda captures this, so a CountingParts must stay where it was built; a copy's
        // parts would still count into the original's vector.
        return {name, inputs, [this, counter](const MyHomePageState&, const PageContext&) {
                    ++builds[static_cast<size_t>(counter)];
                    // Returning the new count makes every build yield a different value.
                    return orr::ViewValue(int64_t(builds[static_cast<size_t>(counter)]));
                }};
    }

    // Returns the names of the parts built by this one call of changed(), in part order.
    std::vector<std::string> rebuild(const MyHomePageState& s, const PageContext& c) {
        std::vector<std::string> names;
        for (const auto& f : parts.changed(s, c).fields) {
            names.push_back(f.name);
        }
        return names;
    }
};

PageContext contextFor(std::string language) {
    PageContext c;
    // The translator returns each key unchanged, so no table is needed, and the window size is
    // fixed so that only the steps change the context.
    c.tr = [](std::string_view k) { return std::string(k); };
    c.language = std::move(language);
    c.windowWidth = 1280;
    c.windowHeight = 1000;
    return c;
}

// The steps run in order on one page, so each expectation depends on the steps before it. A new
// language builds every part whatever it reads, and an empty language makes every rebuild build
// every part even when nothing changed.
TEST(ViewParts, APartIsBuiltAgainOnlyWhenWhatItReadsChanged) {
    CountingParts page;
    MyHomePageState s;
    PageContext c = contextFor("en");
    using Names = std::vector<std::string>;
    const Names all{"fromState", "fromTheme", "fromWindow"};

    struct Step {
        std::string name;
        std::function<void(MyHomePageState&, PageContext&)> change;
        Names built;
    };
    const std::vector<Step> steps{
        {"the first rebuild builds every part", [](auto&, auto&) {}, all},
        {"a rebuild that changes nothing builds nothing", [](auto&, auto&) {}, {}},
        {"a state change builds the part that reads the state",
         [](MyHomePageState& st, PageContext&) { st.level = 90; },
         {"fromState"}},
        {"a state change back builds it again",
         [](MyHomePageState& st, PageContext&) { st.level = 80; },
         {"fromState"}},
        {"a new theme builds the part that reads the theme",
         [](MyHomePageState&, PageContext& ct) { ct.themeId = 3; },
         {"fromTheme"}},
        {"a new window size builds the part that reads the window",
         [](MyHomePageState&, PageContext& ct) { ct.windowWidth = 900; },
         {"fromWindow"}},
        {"a new language builds every part",
         [](MyHomePageState&, PageContext& ct) { ct.language = "ja-JP"; }, all},
        {"nothing again", [](auto&, auto&) {}, {}},
        {"an unknown language builds every part every time",
         [](MyHomePageState&, PageContext& ct) { ct.language.clear(); }, all},
        {"even when nothing changed", [](auto&, auto&) {}, all},
    };
    for (const Step& step : steps) {
        step.change(s, c);
        EXPECT_EQ(page.rebuild(s, c), step.built) << step.name;
    }
    // Tally: fromState is built by the first step, both level changes, the language change and the
    // last two steps, giving 6; the other two are built by the first step, their own change and
    // the same three steps, giving 5 each.
    EXPECT_EQ(page.builds, (std::vector<int>{6, 5, 5}));
}

TEST(ViewParts, ThePageViewIsItsPartsBuiltNow) {
    MyHomePageState s;
    PageContext c = contextFor("en");
    const orr::ViewRecord page = orr::buildPageView(s, c);
    orr::ViewParts parts(orr::pageViewParts());
    // A first changed() builds every part, so its record must equal the full page build.
    EXPECT_EQ(parts.changed(s, c), page);
    std::vector<std::string> names;
    for (const auto& field : page.fields) {
        names.push_back(field.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"kit", "frame", "statsPanels", "optionsPanel",
                                               "damagePanels", "inputColumns", "pickers",
                                               "pieceEditors"}));
    // The kit reads the theme only: a state change rebuilds every part but the kit.
    s.banneradready = true;
    const orr::ViewRecord changed = parts.changed(s, c);
    // One field fewer than the full page, with "frame" first, shows that only the kit was skipped
    // and that the order of the others is kept.
    ASSERT_EQ(changed.fields.size(), page.fields.size() - 1);
    EXPECT_EQ(changed.fields[0].name, "frame");
}

} // namespace
