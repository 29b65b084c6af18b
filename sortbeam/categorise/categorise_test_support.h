#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sortbeam/categorise/analyse.h"

namespace sortbeam::testing {

// A name tagger that finds no names, so results depend only on keywords and patterns.
inline std::vector<names::NameToken> noNames(std::string_view) { return {}; }

// Tags each space-separated word that `script` names.
inline NameTagger scriptedTagger(std::map<std::string, names::NameType, std::less<>> script) {
    return [script = std::move(script)](std::string_view text) {
        std::vector<names::NameToken> tokens;
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && text[i] == ' ') ++i;
            const std::size_t begin = i;
            while (i < text.size() && text[i] != ' ') ++i;
            if (i == begin) break;
            const auto found = script.find(text.substr(begin, i - begin));
            tokens.push_back(
                {begin, i, found == script.end() ? names::NameType::None : found->second});
        }
        return tokens;
    };
}

}  // namespace sortbeam::testing
