/*
 * Checks the string-array property list codec from both ends. Round-trip cases are encoded, must
 * begin with the binary version 00 header, and must decode to the same strings in the same order.
 * Decode cases feed fixed binary and XML inputs straight to the decoder and compare ok, strings
 * and error together, so a refusal must leave strings empty and carry exactly the
 * not-a-string-array text. The entry limit is probed on both sides with arrays the encoder itself
 * builds.
 */
#include "platform/plist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A labelled list of strings that must come back unchanged and in order after one encode and one
// decode.
struct RoundTripCase {
    const char* label;
    Strings strings;
};

TEST(StringArrayPlist, EncodesBinaryVersion00AndReadsItBack) {
    // With 300 entries the count fits neither the array marker's low bits nor one byte, so the
    // decoder's binary walk must read it as a following integer object of two bytes.
    const RoundTripCase cases[] = {
        {"empty array", {}},
        {"one tag entry", {"Work\n4"}},
        {"non-ASCII names are written as UTF-16 and come back as UTF-8",
         {"Caf\u00e9\n2", "\u65e5\u672c\n0", "\U0001F600 smile\n6"}},
        {"entries without a colour part and the empty text", {"plain", "", "two\nline\nfeeds"}},
        {"duplicates keep their places", {"A\n1", "B\n2", "A\n1"}},
        {"more entries than fit a one-byte count", Strings(300, "same\n7")},
    };
    for (const RoundTripCase& c : cases) {
        const std::optional<std::string> bytes = platform::encodeStringArrayPlist(c.strings);
        ASSERT_TRUE(bytes.has_value()) << c.label;
        EXPECT_EQ(bytes->substr(0, 8), "bplist00") << c.label;
        const platform::StringArrayPlist back = platform::decodeStringArrayPlist(*bytes);
        EXPECT_TRUE(back.ok) << c.label;
        EXPECT_EQ(back.strings, c.strings) << c.label;
    }
}

// The 0xFF byte is not UTF-8, so the encoder decodes and re-encodes the whole string, which turns
// that byte into U+FFFD and keeps the ASCII around it. The decoder accepts the result because it
// is now valid UTF-8.
TEST(StringArrayPlist, WritesReplacementCharacterForBytesThatAreNotUtf8) {
    const std::optional<std::string> bytes =
        platform::encodeStringArrayPlist({"a\xff"
                                          "b\n6"});
    ASSERT_TRUE(bytes.has_value());
    const platform::StringArrayPlist back = platform::decodeStringArrayPlist(*bytes);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.strings, Strings{"a\uFFFD"
                                    "b\n6"});
}

TEST(StringArrayPlist, RefusesAStringWithNul) {
    // A single NUL in any entry refuses the whole array, even after a valid entry.
    EXPECT_FALSE(platform::encodeStringArrayPlist({"ok", std::string("a\0b", 3)}).has_value());
}

// One expected decode outcome. On a refusal `strings` must be empty, because the decoder returns a
// fresh refusal rather than the entries read so far.
struct DecodeCase {
    const char* label;
    std::string bytes;
    bool ok;
    Strings strings;
};

TEST(StringArrayPlist, ReadsAnyFormOfStringArrayAndRejectsEverythingElse) {
    const std::string pythonBinary(
        "\x62\x70\x6c\x69\x73\x74\x30\x30\xa3\x01\x02\x03\x56\x57\x6f\x72\x6b\x0a\x36\x66\x00\x43"
        "\x00\x61\x00\x66\x00\xe9\x00\x0a\x00\x34\x55\x70\x6c\x61\x69\x6e\x08\x0c\x13\x20\x00\x00"
        "\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x26",
        74);
    // An entry that is not a string is refused. The binary walk skips such entries and leaves them
    // to the decoder's per-item string type check.
    const std::string pythonMixed(
        "\x62\x70\x6c\x69\x73\x74\x30\x30\xa2\x01\x02\x51\x61\x10\x01\x08\x0b\x0d\x00\x00\x00\x00"
        "\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x0f",
        50);
    const std::string xmlArray =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><array><string>Red\n6</string><string>Blue</string></array>"
        "</plist>\n";
    const std::string xmlDict =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>a</key><string>b</string></dict></plist>\n";
    // The top object is a valid string, yet it is refused because only an array is accepted.
    const std::string xmlString =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><string>Work\n4"
        "</string></plist>\n";
    // Strings holding NUL characters, one stored as ASCII and one as UTF-16. Reading must not
    // stop the process; the library ends an ASCII-stored string at its first NUL, and neither
    // could be written back, so neither is read as a list.
    const std::string pythonNul(
        "\x62\x70\x6c\x69\x73\x74\x30\x30\xa2\x01\x02\x53\x61\x00\x62\x62\x00\xe9\x00\x00"
        "\x08\x0b\x0f\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x14",
        55);
    // "Caf\xE9\n2" stored one byte per character: no UTF-8 writer can put that byte back.
    const std::string highByte(
        "\x62\x70\x6c\x69\x73\x74\x30\x30\xa1\x01\x56\x43\x61\x66\xe9\x0a\x32\x00\x08\x00"
        "\x0a\x00\x00\x00\x00\x00\x00\x02\x01\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x11",
        53);
    // Both arrays are built by the encoder so the limit cases rest on no handwritten bytes. The
    // first must decode; the second, one entry more, must be refused by the entry-count check
    // before any of its strings are read.
    const std::optional<std::string> mostAllowed =
        platform::encodeStringArrayPlist(Strings(platform::kMaxStringArrayEntries, "same\n7"));
    const std::optional<std::string> tooMany =
        platform::encodeStringArrayPlist(Strings(platform::kMaxStringArrayEntries + 1, "same\n7"));
    // If either array failed to encode, the limit cases below would test nothing.
    ASSERT_TRUE(mostAllowed && tooMany);
    // "header only" has 8 bytes, under the 40 the binary walk needs for header plus trailer, so it
    // is refused before the library parses it. The empty value is refused even earlier, by the
    // size test.
    const DecodeCase cases[] = {
        {"NUL characters inside strings", pythonNul, false, {}},
        {"a one-byte string with a byte above 0x7F", highByte, false, {}},
        {"more entries than any file's tags", *tooMany, false, {}},
        {"as many entries as a file's tags may hold", *mostAllowed, true,
         Strings(platform::kMaxStringArrayEntries, "same\n7")},
        {"binary from another writer, with a UTF-16 string",
         pythonBinary,
         true,
         {"Work\n6", "Caf\u00e9\n4", "plain"}},
        {"XML form", xmlArray, true, {"Red\n6", "Blue"}},
        {"array holding a number", pythonMixed, false, {}},
        {"top object a dictionary", xmlDict, false, {}},
        {"top object a lone string", xmlString, false, {}},
        {"truncated binary", pythonBinary.substr(0, 40), false, {}},
        {"header only", "bplist00", false, {}},
        {"empty value", "", false, {}},
        {"text that is no property list", "Work\n4", false, {}},
    };
    for (const DecodeCase& c : cases) {
        const platform::StringArrayPlist got = platform::decodeStringArrayPlist(c.bytes);
        EXPECT_EQ(got.ok, c.ok) << c.label;
        EXPECT_EQ(got.strings, c.strings) << c.label;
        // Checking the error on success too shows that an accepted decode leaves it empty.
        EXPECT_EQ(got.error, c.ok ? "" : "not a string array") << c.label;
    }
}

}  // namespace
