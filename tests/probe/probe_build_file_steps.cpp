// The build-file steps of calc-probe: export to a file and import from one, as the
// application's two file buttons do once the user has chosen the file, through the same file
// access (handlers/file_access.h): an export replaces the file in one piece, an import reads
// only a regular file no larger than a build file can be.

#include <cstdint>
#include <ostream>
#include <string>

#include "handlers/build_file.h"
#include "handlers/file_access.h"
#include "probe/probe_script.h"

namespace orr::probe {

void runExportStep(ProbeRun& run, const Json& argument, std::size_t step) {
    if (!argument.is_string() || argument.get_ref<const std::string&>().empty()) {
        badStep(step, "export", "expects the path of the file to write");
    }
    const std::string& path = argument.get_ref<const std::string&>();
    // A file the import would refuse is not written; the earlier one stays.
    if (const auto why = exportRefusal(run.state)) {
        badStep(step, "export", "cannot write " + path + ": " + *why);
    }
    const WriteOutcome outcome = writeFileReplacing(path, exportBuildFile(run.state));
    if (!outcome.written) {
        badStep(step, "export", outcome.failure.text());
    }
}

void runImportStep(ProbeRun& run, const Json& argument, std::size_t step) {
    if (!argument.is_string() || argument.get_ref<const std::string&>().empty()) {
        badStep(step, "import", "expects the path of the file to read");
    }
    const std::string& path = argument.get_ref<const std::string&>();
    const ReadOutcome read = readRegularFile(path, kBuildFileSizeLimit);
    if (read.status != ReadOutcome::Status::Read) {
        badStep(step, "import", read.failure.text());
    }
    std::ostream discard(nullptr);
    const ImportOutcome outcome =
        importBuildFile(read.bytes, run.state, run.console != nullptr ? *run.console : discard,
                        [&](std::int64_t themeId) { run.added["themeId"] = themeId; });
    if (outcome.kind == ImportOutcome::Kind::Failed && run.notices != nullptr) {
        *run.notices << outcome.noticeText() << "\n";
    }
}

} // namespace orr::probe
