/*
 * Decides which view parts to rebuild by digesting, for each part, only the inputs it reads and
 * comparing that digest with the one stored when the part was last built.
 */
#include "views/page/view_parts.h"

#include "state/state_digest.h"

namespace orr {

namespace {

// Language and maker page enter every digest, so changing either rebuilds every part.
uint64_t inputsDigest(ViewInputs inputs, uint64_t stateDigest, const PageContext& context) {
    Digest digest;
    digest.add(context.language);
    digest.add(context.makerWebPage);
    if (reads(inputs, ViewInputs::state)) {
        digest.add(stateDigest);
    }
    if (reads(inputs, ViewInputs::theme)) {
        digest.add(context.themeId);
    }
    if (reads(inputs, ViewInputs::window)) {
        digest.add(context.windowWidth);
        digest.add(context.windowHeight);
    }
    return digest.value();
}

} // namespace

ViewParts::ViewParts(std::vector<ViewPart> parts)
    : parts_(std::move(parts)), builtFrom_(parts_.size(), 0) {}

ViewRecord ViewParts::changed(const MyHomePageState& state, const PageContext& context) {
    const bool always = !built_ || context.language.empty();
    // Computed once per call and shared by every part that reads the state.
    const uint64_t stateDigest = scalarFieldsDigest(state);
    ViewRecord view;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const ViewPart& part = parts_[i];
        const uint64_t from = inputsDigest(part.inputs, stateDigest, context);
        if (!always && from == builtFrom_[i]) {
            continue;
        }
        // Only rebuilt parts update their stored digest and appear in the result.
        builtFrom_[i] = from;
        view.fields.push_back(ViewField{part.name, part.build(state, context)});
    }
    built_ = true;
    return view;
}

// Reads and updates no stored digest, so it does not change what the next changed() rebuilds.
ViewRecord ViewParts::all(const MyHomePageState& state, const PageContext& context) const {
    ViewRecord view;
    for (const ViewPart& part : parts_) {
        view.fields.push_back(ViewField{part.name, part.build(state, context)});
    }
    return view;
}

} // namespace orr
