#include "services/json_object.h"

#include <stdexcept>
#include <string>

namespace orr {

nlohmann::json parseJsonObject(std::string_view jsonText, std::string_view what) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(std::string(what) + ": not valid JSON: " + error.what());
    } catch (const nlohmann::json::exception& error) {
        // The reader refuses more than syntax: a number beyond the range of a double (1e400).
        throw std::runtime_error(std::string(what) + ": cannot be read: " + error.what());
    }
    if (!document.is_object()) {
        throw std::runtime_error(std::string(what) + ": not a JSON object");
    }
    return document;
}

} // namespace orr
