#pragma once

// Running the calc-probe tool in process on a script, for the tests of its steps.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "probe/probe_script.h"

namespace orr::probe {

// What one run of calc-probe returned and printed.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// A folder of one test's own, removed with its files when the test ends. mkdtemp makes its
// name unique on the machine, so test processes started in the same moment never share one.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder from " + pattern);
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The names in `folder`, sorted: what a failed write must leave behind is exactly what was there.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Writes `script` to `path` and runs calc-probe on that file.
inline Outcome runProbe(const std::filesystem::path& path, const std::string& script) {
    std::ofstream(path, std::ios::binary) << script;
    const std::string file = path.string();
    const char* argv[] = {"calc-probe", file.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    const int code = probeMain(2, argv, out, err);
    return {code, out.str(), err.str()};
}

} // namespace orr::probe
