// The probe's "page" step: lays the page out from the state as it stands, in one language, and
// adds under "_page" the cards the page draws, read out row by row (probe_page_rows.h) from the
// records the page draws them from.

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "probe/probe_page_rows.h"
#include "probe/probe_script.h"
#include "services/languages.h"
#include "services/translations.h"
#include "state/lookup.h"
#include "state/number_text.h"
#include "style/themes.h"

namespace orr::probe {
namespace {

using json = Json;

// The translation table of `tag`, read from the source tree's assets.
TranslationTable readTable(const std::string& tag) {
    const std::string path = std::string(ORR_SOURCE_DIR) + "/assets/langs/" + tag + ".json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        throw ProbeError(kExitUsage, "cannot read " + path);
    }
    try {
        return TranslationTable::fromJson(text.str());
    } catch (const std::exception& e) {
        throw ProbeError(kExitUsage, path + ": " + e.what());
    }
}

// A number as JSON; one that is not finite as its text ("NaN"), as the fields print it.
json numberJson(double value) {
    return std::isfinite(value) ? json(value) : json(plainText(value));
}

json numbersJson(const std::vector<double>& numbers) {
    json list = json::array();
    for (const double n : numbers) {
        list.push_back(numberJson(n));
    }
    return list;
}

// Every member of a row: key, kind, texts, colours and widths always; the others only when
// set. What a control stores into (`field`, `count`) is not shown.
json rowJson(const PageRow& row) {
    json out = json::object();
    out["key"] = row.key;
    out["kind"] = row.kind;
    out["texts"] = row.texts;
    json colours = json::array();
    for (const Colour& colour : row.colours) {
        colours.push_back(colourText(colour));
    }
    out["colours"] = colours;
    out["widths"] = numbersJson(row.widths);
    if (!row.numbers.empty()) {
        out["numbers"] = numbersJson(row.numbers);
    }
    if (!row.items.empty()) {
        json items = json::array();
        for (const PanelItem& item : row.items) {
            items.push_back(json::array({item.text, item.value}));
        }
        out["items"] = items;
    }
    if (row.current) {
        out["current"] = *row.current;
    }
    if (row.selected) {
        out["selected"] = *row.selected;
    }
    if (row.enabled) {
        out["enabled"] = *row.enabled;
    }
    if (!row.handler.empty()) {
        out["handler"] = row.handler;
    }
    if (!row.tile.empty()) {
        out["tile"] = row.tile;
    }
    if (row.heading) {
        out["heading"] = *row.heading;
    }
    if (row.expanded) {
        out["expanded"] = *row.expanded;
    }
    if (!row.group.empty()) {
        out["group"] = row.group;
    }
    return out;
}

json panelJson(const PagePanel& panel) {
    json rows = json::array();
    for (const PageRow& row : panel.rows) {
        rows.push_back(rowJson(row));
    }
    json out = json::object();
    out["objectName"] = panel.objectName;
    out["title"] = panel.title;
    out["rows"] = rows;
    return out;
}

} // namespace

void runPageStep(ProbeRun& run, const json& argument, std::size_t step) {
    std::string tag;
    if (argument.is_boolean()) {
        if (!argument.get<bool>()) {
            return;
        }
        tag = "en";
    } else if (argument.is_object() && argument.size() == 1 && argument.contains("language") &&
               argument["language"].is_string()) {
        tag = argument["language"].get<std::string>();
        if (!isSupportedLanguageTag(tag)) {
            badStep(step, "page",
                    "no language \"" + tag + "\"; the languages are en, zh-Hans, ja-JP");
        }
    } else {
        badStep(step, "page", "expects {\"language\": \"en\"} (or \"zh-Hans\", \"ja-JP\") or true");
    }

    const auto table = std::make_shared<TranslationTable>(readTable(tag));
    // The theme is the current character's; a character without a record shows the first.
    const CharacterInfo* info = lookup(run.state.characterinfo, run.state.currentcharacter);
    PageContext context;
    context.tr = [table](std::string_view key) { return table->lookup(key); };
    context.themeId = info != nullptr ? info->color : defaultThemeId;

    json panels = json::array();
    for (const PagePanel& panel : pagePanels(buildPageCards(run.state, context), run.state)) {
        panels.push_back(panelJson(panel));
    }
    json page = json::object();
    page["language"] = tag;
    page["themeId"] = context.themeId;
    page["panels"] = panels;
    run.added["_page"] = page;
}

} // namespace orr::probe
