#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "names/ner.h"
#include "sortbeam/categorise/category.h"

namespace sortbeam {

struct TextAnalysis {
    FileCategory category = FileCategory::Other;
    double confidence = 0.3;            // 0.05 to 1.0, or 0.3 when no category qualifies
    std::vector<std::string> entities;  // "org:", "person:" or "place:" + token, in text order
};

// Word tokens of a text with their name tags, in text order.
using NameTagger = std::function<std::vector<names::NameToken>(std::string_view)>;

// Scores `text` against names, keywords, money and date patterns. Reads no file; never fails.
[[nodiscard]] TextAnalysis analyzeText(std::string_view text);
// The same with another name tagger (tests give a scripted one).
[[nodiscard]] TextAnalysis analyzeText(std::string_view text, const NameTagger& tagger);

}  // namespace sortbeam
