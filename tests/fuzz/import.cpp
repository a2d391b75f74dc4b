// libFuzzer target: the build-file import on arbitrary bytes, followed by the rebuild the
// application runs next. Besides crashes and sanitizer reports it catches a state that no
// longer holds what the members allow: whatever the import and the rebuild left behind must
// export to a file that imports cleanly and exports to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/rebuild.h"
#include "handlers/build_file.h"
#include "handlers/build_file_members.h"
#include "handlers/json_members.h"
#include "state/field_registry.h"
#include "state/lookup.h"
#include "state/number_text.h"

namespace {

const orr::MyHomePageState& pristine() {
    static const auto state = std::make_unique<orr::MyHomePageState>();
    return *state;
}

// Brings `state` back to the pristine state: the import writes scalar fields and, through
// weaponstatcontrol, the weapon level tables; the reference tables it only reads.
void reset(orr::MyHomePageState& state) {
    static_cast<orr::WeaponLevelTables&>(state) = pristine();
    for (const orr::FieldInfo& field : orr::allFields()) {
        orr::writeField(state, field, orr::readField(pristine(), field));
    }
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Each number field's text holder shows its field's value: the import sets both together.
bool holdersMatchTheirFields(const orr::MyHomePageState& state) {
    for (const orr::BuildFileMember& member : orr::kBuildFileMembers) {
        const auto* holder = orr::findField(std::string(member.key) + "controller");
        if (holder == nullptr) {
            continue;
        }
        const auto* value = orr::findField(member.key);
        const auto text = std::get<std::string>(orr::readField(state, *holder));
        if (text != orr::plainText(std::get<std::int64_t>(orr::readField(state, *value)))) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ostream console(nullptr);

    static const auto state = std::make_unique<orr::MyHomePageState>();
    static const auto again = std::make_unique<orr::MyHomePageState>();
    reset(*state);
    std::int64_t themeId = -1;
    const auto outcome =
        orr::importBuildFile(bytes, *state, console, [&](std::int64_t id) { themeId = id; });

    require((outcome.kind == orr::ImportOutcome::Kind::Nothing) == !orr::isWellFormedUtf8(bytes));
    require(outcome.kind != orr::ImportOutcome::Kind::Failed || !outcome.failure.empty());
    if (themeId != -1) {
        const auto* info = orr::lookup(state->characterinfo, state->currentcharacter);
        require(info != nullptr && info->color == themeId);
    }
    require(holdersMatchTheirFields(*state));

    // The rebuild that the application runs next must cope with whatever the file brought.
    if (outcome.kind != orr::ImportOutcome::Kind::Nothing) {
        orr::rebuild(*state, themeId != -1 ? themeId : 0);
    }

    const std::string file = orr::exportBuildFile(*state);
    reset(*again);
    const auto second = orr::importBuildFile(file, *again, console, [](std::int64_t) {});
    require(second.kind == orr::ImportOutcome::Kind::Applied);
    require(orr::exportBuildFile(*again) == file);
    return 0;
}
