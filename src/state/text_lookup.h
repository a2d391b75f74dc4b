#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orr {

// How the view-models turn a translation key into the text shown in the current language
// (a key missing from the language's table comes back unchanged).
using TextLookup = std::function<std::string(std::string_view key)>;

} // namespace orr
