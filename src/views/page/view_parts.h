#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/my_home_page_state.h"
#include "views/base/page_context.h"
#include "views/base/view_record.h"

namespace orr {

// What a part of the page's view reads besides the fixed tables. Every part may read the texts
// of the current language and the maker's web page as well.
enum class ViewInputs : unsigned {
    none = 0,
    state = 1,  // the state's scalar fields
    theme = 2,  // the theme id
    window = 4, // the window's size
};
constexpr ViewInputs operator|(ViewInputs a, ViewInputs b) {
    return static_cast<ViewInputs>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool reads(ViewInputs inputs, ViewInputs one) {
    return (static_cast<unsigned>(inputs) & static_cast<unsigned>(one)) != 0;
}

// One part of the page's view: a field of the page's record, built from what `inputs` names.
struct ViewPart {
    std::string name;
    ViewInputs inputs = ViewInputs::state;
    std::function<ViewValue(const MyHomePageState&, const PageContext&)> build;
};

// The parts of a view, each built again only when what it reads changed. A rebuild that changes
// nothing costs a digest of the state; one that changes the state leaves the parts that do not
// read it (the kit) alone, and a new window size only the parts that read the window.
class ViewParts {
public:
    explicit ViewParts(std::vector<ViewPart> parts);

    // The parts whose inputs changed since the last call (every part on the first call), as one
    // record with a field per part; the page keeps what it shows for the parts left out. Without
    // a language in the context every part counts as changed.
    ViewRecord changed(const MyHomePageState& state, const PageContext& context);

    // Every part, built now.
    ViewRecord all(const MyHomePageState& state, const PageContext& context) const;

private:
    std::vector<ViewPart> parts_;
    std::vector<uint64_t> builtFrom_; // the digest of each part's inputs when last built
    bool built_ = false;
};

} // namespace orr
