#pragma once

#include <string>

namespace orr {

// An asset image as the page loads it: qrc:/ followed by its path; no path gives no picture.
inline std::string imageUrl(const std::string& path) {
    return path.empty() ? path : "qrc:/" + path;
}

} // namespace orr
