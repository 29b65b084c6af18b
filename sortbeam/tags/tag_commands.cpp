#include "sortbeam/tags/tag_commands.h"

namespace sortbeam {
namespace {
nlohmann::json notYet() { return {{"success", false}, {"error", "Not available"}}; }
}  // namespace

// Placeholders until the tag store lands.
nlohmann::json applyTag(const std::string&, const std::string&) { return notYet(); }
nlohmann::json removeTag(const std::string&, const std::string&) { return notYet(); }
nlohmann::json applyCustomTag(const std::string&, const std::string&, const std::string&) {
    return notYet();
}
}  // namespace sortbeam
