/*
 * Classifies a screenshot's recognised text with three phrase tables and one regular expression;
 * the tables are matched against a lower-cased copy of the text. analyzeContent scores each
 * content group by how many of its keywords occur and keeps the best one with at least two.
 * identifyByUIPatterns walks the application rows in order, needing one identifying phrase plus a
 * row-specific count of supporting phrases, and attaches analyzeContent's verdict as context.
 * extractWebsiteFromText scans the known-site table in order, and otherwise cuts the label of the
 * first domain-like match out of the original text.
 */
#include "snapglyph/classifiers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/text.h"
#include "platform/text_regex.h"

namespace snapglyph {
namespace {

// Several keywords begin or end with a space on purpose: "gb " needs the unit written apart
// from its number, "const " needs a declaration rather than "constant".
struct ContentGroup {
    std::string_view name;
    std::initializer_list<std::string_view> keywords;
};
// Each keyword counts once however often it occurs, so "import os\nreturn value" scores Code 2
// ("import " and "return") and passes the threshold.
const std::array<ContentGroup, 5> kContentGroups = {{
    {"Code",
     {"function", "const ", "let ", "var ", "import ", "export ", "class ", "def ", "return", "=>",
      "->", "{ }", "();", ".tsx", ".ts", ".js", ".py", ".swift"}},
    {"Storage",
     {"disk storage", "scan full", "scan home", "gb ", " mb", "items", "library",
      "application support", "caches", "containers", "users"}},
    {"Dashboard",
     {"dashboard", "analytics", "statistics", "graph", "chart", "revenue", "visitors", "clicks",
      "impressions"}},
    {"Settings",
     {"settings", "preferences", "configuration", "options", "privacy", "security", "account"}},
    {"Chat", {"message", "chat", "channel", "thread", "sent", "delivered", "typing"}},
}};

// Any one mustHave phrase identifies the application; at least minPlus distinct plusAny phrases
// must also occur, which is 2 for Finder and Zoom and 1 elsewhere.
struct UIPattern {
    std::string_view name;
    std::initializer_list<std::string_view> mustHave;
    std::initializer_list<std::string_view> plusAny;
    std::size_t minPlus;
};
// Scanned in order; earlier rows win, so a browser's own row comes before the pages it shows.
const std::array<UIPattern, 22> kUIPatterns = {{
    {"Quorvane",
     {"quorvane"},
     {"disk storage", "scan full mac", "scan home", "dev bloat filters", "treemap",
      "ai models storage", "choose folder"},
     1},
    {"Jira", {"jira"}, {"sprint", "backlog", "board", "lin-", "proj-", "issue", "kanban"}, 1},
    {"Airtable", {"airtable"}, {"grid view", "kanban", "form view", "gallery", "timeline"}, 1},
    {"Notion", {"notion"}, {"workspace", "quick note", "notion.so", "/ page"}, 1},
    {"VSCode", {"visual studio code"}, {"explorer", "terminal", "problems", "output"}, 1},
    {"Xcode", {"xcode"}, {"navigator", "simulator", "build", "debug"}, 1},
    {"Figma", {"figma"}, {"frame", "layers", "prototype", "design", "assets"}, 1},
    {"Slack", {"slack"}, {"channel", "#", "thread", "huddle"}, 1},
    {"Discord", {"discord"}, {"server", "voice channel", "text channel"}, 1},
    {"Chrome", {"chrome"}, {"new tab", "incognito", "bookmarks"}, 1},
    {"Safari", {"safari"}, {"reading list", "favorites", "privacy report"}, 1},
    {"Brave", {"brave"}, {"shields", "rewards", "brave://"}, 1},
    {"SystemSettings",
     {"system settings", "system preferences"},
     {"privacy", "network", "bluetooth", "general", "keyboard", "display"},
     1},
    {"Finder",
     {"finder"},
     {"macintosh hd", "applications", "documents", "downloads", "desktop"},
     2},
    {"Terminal", {"terminal"}, {"zsh", "bash", "~$", "last login"}, 1},
    {"Zoom", {"zoom"}, {"meeting", "participants", "share screen", "mute", "video"}, 2},
    {"LinkedIn", {"linkedin"}, {"my network", "messaging", "jobs", "profile", "connections"}, 1},
    {"GitHub", {"github"}, {"repository", "pull request", "issues", "actions", "commit"}, 1},
    {"YouTube", {"youtube"}, {"subscribe", "views", "watch", "video", "channel"}, 1},
    // Short links always carry a path; without the solidus "t.co" would hit any ".com" host
    // whose label ends in "t", such as "shopfront.com".
    {"Twitter", {"twitter", "t.co/"}, {"tweet", "for you", "following", "retweet"}, 1},
    {"Brindlo", {"brindlo"}, {"journalist inquiry", "pitch", "queries", "clients"}, 1},
    {"SearchConsole",
     {"search console"},
     {"performance", "coverage", "sitemaps", "url inspection"},
     1},
}};

// Patterns are plain substrings of the lower-cased text, so a short one such as "r/" hits any text
// containing it, e.g. "folder/file".
struct KnownWebsite {
    std::string_view name;
    std::initializer_list<std::string_view> patterns;
};
// Rows are tried in table order and the first pattern found decides, so "figma.com and github.com"
// yields Figma whatever order the text uses.
const std::array<KnownWebsite, 18> kKnownWebsites = {{
    {"Figma", {"figma.com", "figma -"}},
    {"LinkedIn", {"linkedin.com", "linkedin -"}},
    {"GitHub", {"github.com", "github -"}},
    {"Airtable", {"airtable.com", "airtable -"}},
    {"Notion", {"notion.so", "notion -"}},
    // Self-hosted servers are usually named "jira.<company>"; cloud sites live under
    // atlassian.net.
    {"Jira", {"jira.", "atlassian.net"}},
    {"Slack", {"slack.com", "app.slack"}},
    {"Discord", {"discord.com", "discord -"}},
    {"YouTube", {"youtube.com", "youtube -"}},
    {"Twitter", {"twitter.com", "t.co/"}},
    {"Reddit", {"reddit.com", "r/"}},
    {"Stripe", {"stripe.com", "dashboard.stripe"}},
    {"Vercel", {"vercel.com", "vercel -"}},
    {"DodoPayments", {"dodopayments.com"}},
    {"SearchConsole", {"search.google.com/search-console", "search console"}},
    {"GoogleAnalytics", {"analytics.google.com"}},
    {"Brindlo", {"brindlo"}},
    {"Quorvane", {"quorvane.com"}},
}};

// Without the closing look-ahead, code on screen such as "rows.append" or "com.apple.finder"
// reads as a website.
constexpr std::string_view kDomainLike =
    "(?:https?://)?(?:www\\.)?([a-zA-Z0-9][a-zA-Z0-9-]{1,20})\\."
    "(?:com|io|org|net|co|app|dev)(?![A-Za-z0-9])";

// A byte substring search; every table phrase is lower-case, so callers pass the lower-cased text.
bool occurs(std::string_view lowered, std::string_view phrase) {
    return lowered.find(phrase) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> analyzeContent(std::string_view text,
                                          const std::vector<TextRegion>& /*regions*/) {
    // Lower-casing lets capitalised screen text match the lower-case keywords.
    const std::string lowered = platform::lowerCase(text);
    const ContentGroup* best = nullptr;
    std::size_t bestScore = 0;
    for (const ContentGroup& group : kContentGroups) {
        std::size_t score = 0;
        for (std::string_view keyword : group.keywords) {
            if (occurs(lowered, keyword)) ++score;
        }
        // Strictly greater, so a tie stays with the group listed first.
        if (score > bestScore) {
            best = &group;
            bestScore = score;
        }
    }
    // best is null only when every group scored zero; a single keyword is treated as too weak, so
    // a score of one also yields nullopt.
    if (best == nullptr || bestScore < 2) return std::nullopt;
    return std::string(best->name);
}

std::optional<UIPatternMatch> identifyByUIPatterns(std::string_view text,
                                                   const std::vector<TextRegion>& regions) {
    const std::string lowered = platform::lowerCase(text);
    // A row whose identifier occurs but lacks support does not end the scan: "finder desktop
    // terminal zsh" fails Finder (one of two) and reaches Terminal.
    for (const UIPattern& row : kUIPatterns) {
        const bool identified =
            std::any_of(row.mustHave.begin(), row.mustHave.end(),
                        [&lowered](std::string_view phrase) { return occurs(lowered, phrase); });
        if (!identified) continue;
        std::size_t supporting = 0;
        for (std::string_view phrase : row.plusAny) {
            if (occurs(lowered, phrase)) ++supporting;
        }
        if (supporting >= row.minPlus) {
            // The original text is passed, since analyzeContent lower-cases it itself.
            return UIPatternMatch{std::string(row.name), analyzeContent(text, regions)};
        }
    }
    return std::nullopt;
}

std::optional<std::string> extractWebsiteFromText(std::string_view text) {
    const std::string lowered = platform::lowerCase(text);
    // The table is consulted before the regular expression, so a known site comes back under its
    // table name rather than as a title-cased label.
    for (const KnownWebsite& row : kKnownWebsites) {
        for (std::string_view pattern : row.patterns) {
            if (occurs(lowered, pattern)) return std::string(row.name);
        }
    }
    // Compiling builds ICU's tables; once per thread is enough.
    thread_local const std::optional<platform::Regex> domainLike =
        platform::Regex::compile(kDomainLike, true);
    // If the pattern failed to compile, no domain can be reported.
    if (!domainLike) return std::nullopt;
    const std::optional<platform::RegexMatch> match = domainLike->firstMatch(text);
    // Group one is the label before the top-level suffix; without it there is nothing to cut.
    if (!match || match->groups.empty() || !match->groups.front()) return std::nullopt;
    const platform::TextRange label = *match->groups.front();
    // The match ran on `text`, not on the lower-cased copy, whose byte length can differ, so the
    // range is cut from `text` and keeps its original spelling.
    const std::string_view name = text.substr(label.begin, label.end - label.begin);
    // The pattern already limits the label to 2–21 ASCII characters, so this check rejects e.g.
    // "ab" from "ab.com" and a 21-character label. Because only the first match is examined,
    // "ab.com and shopfront.com" gives nullopt.
    const std::size_t length = platform::graphemeCount(name);
    if (length < 3 || length > 20) return std::nullopt;
    return platform::titleCase(name);
}

}  // namespace snapglyph
