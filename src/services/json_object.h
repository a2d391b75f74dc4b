#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace orr {

// Parses a configuration asset that must be one JSON object. Throws std::runtime_error
// naming `what` ("translation table", "deployment settings") when the text is not valid
// JSON, holds what the reader refuses (a number beyond the range of a double) or is not an
// object; no other exception of the reader leaves it.
nlohmann::json parseJsonObject(std::string_view jsonText, std::string_view what);

} // namespace orr
