// The build-file steps of calc-probe: export to a file and import from one, as the
// application's two file buttons do once the user has chosen the file.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "handlers/build_file.h"
#include "probe/probe_script.h"

namespace orr::probe {

void runExportStep(ProbeRun& run, const Json& argument, std::size_t step) {
    if (!argument.is_string() || argument.get_ref<const std::string&>().empty()) {
        badStep(step, "export", "expects the path of the file to write");
    }
    const std::string& path = argument.get_ref<const std::string&>();
    const std::string bytes = exportBuildFile(run.state);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw ProbeError(kExitUsage,
                         "step " + std::to_string(step) + " (\"export\"): cannot write " + path);
    }
}

void runImportStep(ProbeRun& run, const Json& argument, std::size_t step) {
    if (!argument.is_string() || argument.get_ref<const std::string&>().empty()) {
        badStep(step, "import", "expects the path of the file to read");
    }
    const std::string& path = argument.get_ref<const std::string&>();
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad()) {
        throw ProbeError(kExitUsage,
                         "step " + std::to_string(step) + " (\"import\"): cannot read " + path);
    }
    std::ostream discard(nullptr);
    const ImportOutcome outcome =
        importBuildFile(bytes, run.state, run.console != nullptr ? *run.console : discard,
                        [&](std::int64_t themeId) { run.added["themeId"] = themeId; });
    if (outcome.kind == ImportOutcome::Kind::Failed && run.notices != nullptr) {
        *run.notices << outcome.noticeText() << "\n";
    }
}

} // namespace orr::probe
