// Any text given as a rule document yields either rules or a one-line description, never a
// crash; rules read are written back and read again to the same records, and are matched
// against a few fixed files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "sortbeam/tags/rule_format.h"
#include "sortbeam/tags/rule_match.h"

namespace {

struct Facts {
    std::string path;
    std::string filename;
    std::string ext;
    std::optional<std::string> content;
    std::int64_t fileSize;
};

const Facts kFiles[] = {
    {"/home/ann/Invoices/invoice_2024.pdf", "invoice_2024.pdf", "pdf",
     "Invoice\nTotal due: 120 EUR", 2 * 1024 * 1024},
    {"notes/Caf\u00e9 MEETING.md", "Caf\u00e9 MEETING.md", "md", std::nullopt, 0},
    {"Makefile", "Makefile", "", "", 1},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sortbeam::RuleDocument document = sortbeam::readRuleDocument(text);
    if (!document.ok) {
        if (document.problem.empty() || document.problem.find('\n') != std::string::npos) {
            std::abort();
        }
        return 0;
    }

    const nlohmann::json written = sortbeam::toJson(document.rules);
    const sortbeam::RuleDocument again = sortbeam::readRuleDocument(
        written.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict));
    if (!again.ok || sortbeam::toJson(again.rules) != written) std::abort();

    for (const Facts& file : kFiles) {
        const std::vector<sortbeam::TagRule> matching = sortbeam::findMatchingRules(
            document.rules, file.path, file.filename, file.ext, file.content, file.fileSize);
        if (matching.size() > document.rules.size()) std::abort();
    }
    return 0;
}
