#include "snapglyph/classifiers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace snapglyph {
namespace {

struct TextCase {
    const char* text;
    std::optional<std::string> expected;
};

const std::vector<TextRegion> kNoRegions;

TEST(AnalyzeContent, NeedsTwoKeywordsOfOneKind) {
    const TextCase cases[] = {
        {"import os\nreturn value", "Code"},
        {"return return return", std::nullopt},  // one keyword, however often
        {"12 GB free of 500 GB\nitems", "Storage"},
        {"12GB\nitems", std::nullopt},  // "gb " needs its space
        {"Revenue CHART", "Dashboard"},
        // Two each for Settings and Chat: the kind listed first wins.
        {"privacy and security; message sent", "Settings"},
        {"message sent; privacy", "Chat"},
        {"", std::nullopt},
        {"ÜBER DIE EINSTELLUNGEN: SETTINGS, ACCOUNT", "Settings"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(analyzeContent(c.text, kNoRegions), c.expected) << c.text;
    }
}

struct PatternCase {
    const char* text;
    std::optional<std::string> app;
    std::optional<std::string> context;
};

TEST(IdentifyByUIPatterns, FirstMatchingRowWins) {
    const PatternCase cases[] = {
        {"Finder Desktop", std::nullopt, std::nullopt},  // one marker of two
        {"Finder\nDesktop\nDownloads", "Finder", std::nullopt},
        {"Visual Studio Code - Terminal", "VSCode", std::nullopt},
        {"Chrome New Tab Safari Favorites", "Chrome", std::nullopt},
        {"Slack #general", "Slack", std::nullopt},
        {"Slack #general\nmessage sent in thread", "Slack", "Chat"},
        // Finder lacks its second marker, so the scan reaches Terminal.
        {"finder desktop terminal zsh", "Terminal", std::nullopt},
        {"QUORVANE Scan Home", "Quorvane", std::nullopt},
        {"Notion page at notion.so", "Notion", std::nullopt},
        {"see t.co/abc123 and retweet", "Twitter", std::nullopt},
        {"shopfront.com retweet", std::nullopt, std::nullopt},
        {"System Settings: Privacy & Security", "SystemSettings", "Settings"},
        {"Zoom meeting", std::nullopt, std::nullopt},
        {"zoom meeting mute", "Zoom", std::nullopt},
        {"plain prose with nothing known", std::nullopt, std::nullopt},
    };
    for (const PatternCase& c : cases) {
        const std::optional<UIPatternMatch> match = identifyByUIPatterns(c.text, kNoRegions);
        ASSERT_EQ(match.has_value(), c.app.has_value()) << c.text;
        if (!match) continue;
        EXPECT_EQ(match->app, *c.app) << c.text;
        EXPECT_EQ(match->context, c.context) << c.text;
    }
}

TEST(ExtractWebsiteFromText, KnownSitesThenTheFirstDomain) {
    const TextCase cases[] = {
        {"github - pull requests", "GitHub"},
        {"https://GitHub.com/quorvane", "GitHub"},
        {"figma.com and github.com", "Figma"},  // table order, not text order
        {"open folder/file", "Reddit"},         // any "r/"
        {"jira.example.org/browse/X-1", "Jira"},
        {"team.atlassian.net", "Jira"},
        {"app.slack.com", "Slack"},
        {"t.co/x1", "Twitter"},
        {"dashboard.stripe.com", "Stripe"},
        {"search.google.com/search-console", "SearchConsole"},
        {"analytics.google.com", "GoogleAnalytics"},
        {"quorvane.com", "Quorvane"},
        {"notion.so", "Notion"},
        {"shopfront.com", "Shopfront"},
        {"Visit WWW.SHOPFRONT.COM today", "Shopfront"},
        {"my-site.dev", "My-site"},
        {"ab.com and shopfront.com", std::nullopt},  // the first match decides
        {"abcdefghijklmnopqrstu.io", std::nullopt},  // 21 characters
        {"abcdefghijklmnopqrst.io", "Abcdefghijklmnopqrst"},
        // Code on screen is not a website.
        {"rows.append(x)", std::nullopt},
        {"shutil.copy2(a, b)", std::nullopt},
        {"com.apple.finder", std::nullopt},
        {"shopfront.company", std::nullopt},
        {"shopfront.com.", "Shopfront"},
        {"", std::nullopt},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(extractWebsiteFromText(c.text), c.expected) << c.text;
    }
}

TEST(ExtractWebsiteFromText, LabelComesFromTheOriginalText) {
    // Before the table is scanned the text is lower-cased, which changes its length in bytes;
    // the label must still be cut from the text as given.
    EXPECT_EQ(extractWebsiteFromText("İİİ ÜBER mixedcase.NET"), "Mixedcase");
}

}  // namespace
}  // namespace snapglyph
