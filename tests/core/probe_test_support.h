#pragma once

// Running the calc-probe tool in process on a script, for the tests of its steps.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "probe/probe_script.h"

namespace orr::probe {

// What one run of calc-probe returned and printed.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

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
