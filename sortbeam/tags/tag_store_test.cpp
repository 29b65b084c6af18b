/*
 * Checks the store against values another writer left behind. Each table case seeds the attribute
 * as an XML property list, runs one set or remove through the free functions, and then either
 * requires the raw bytes to be unchanged or decodes the rewritten value. Further tests cover a
 * value that is no tag list, one FileTags serving several changes, listing names, failed writes,
 * an immutable file and colour words.
 */
#include "sortbeam/tags/tag_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/plist.h"
#include "platform/testing/temp_dir.h"
#include "platform/xattr.h"

namespace {

using Entries = std::vector<std::string>;

// Another writer's form of the attribute: an XML property list. Any rewrite by the store turns
// it into a binary one, so an unchanged value proves that nothing was written.
std::string xmlPlist(const Entries& entries) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
    for (const std::string& entry : entries) out += "<string>" + entry + "</string>\n";
    return out + "</array>\n</plist>\n";
}

// Gives nullopt for an absent attribute, so cases can expect that there is still none. A present
// value must decode and start with the binary property-list header that every store write
// produces; the seeded XML would fail that check, so untouched cases compare raw bytes instead.
std::optional<Entries> storedEntries(const std::filesystem::path& file) {
    const platform::XattrValue value = platform::readXattr(file, sortbeam::kTagAttribute);
    if (value.status != platform::XattrStatus::Present) return std::nullopt;
    const platform::StringArrayPlist decoded = platform::decodeStringArrayPlist(value.bytes);
    EXPECT_TRUE(decoded.ok) << "the store left a value it cannot read";
    EXPECT_EQ(value.bytes.substr(0, 8), "bplist00");
    return decoded.strings;
}

enum class Op { Set, Remove };

// One table row: the seeded entries, one operation with its name and colour, the expected return
// value, and either the exact entries afterwards or, when untouched is set, bytes that must not
// change.
struct StoreCase {
    const char* label;
    std::optional<Entries> before;  // nullopt: the file has no tag attribute
    Op op;
    std::string name;
    int colour;
    bool result;
    std::optional<Entries> after;  // nullopt: still no attribute
    bool untouched;                // the stored bytes must stay exactly as they were
};

// Lets googletest show the label when it prints a failing parameter.
std::ostream& operator<<(std::ostream& out, const StoreCase& c) { return out << c.label; }

class TagStoreCases : public testing::TestWithParam<StoreCase> {};

TEST_P(TagStoreCases, LeavesTheExpectedEntries) {
    const StoreCase& c = GetParam();
    const platform::testing::TempDir dir;
    const std::string file = dir.write("report.pdf", "%PDF").string();
    std::string beforeBytes;
    // Without before, no attribute is written and beforeBytes stays empty, which is what the
    // untouched check then expects to read back.
    if (c.before) {
        beforeBytes = xmlPlist(*c.before);
        ASSERT_TRUE(platform::writeXattr(file, sortbeam::kTagAttribute, beforeBytes));
    }

    // colour plays no part in Remove.
    const bool result = c.op == Op::Set ? sortbeam::setFinderTag(file, c.name, c.colour)
                                        : sortbeam::removeFinderTag(file, c.name);
    EXPECT_EQ(result, c.result);

    const platform::XattrValue raw = platform::readXattr(file, sortbeam::kTagAttribute);
    // An untouched value must keep both its status and its exact XML bytes, because any rewrite
    // would have made it binary.
    if (c.untouched) {
        EXPECT_EQ(raw.status,
                  c.before ? platform::XattrStatus::Present : platform::XattrStatus::Absent);
        EXPECT_EQ(raw.bytes, beforeBytes);
    } else {
        EXPECT_EQ(storedEntries(file), c.after);
    }
}

// The same name in composed and decomposed form: different bytes but canonically equal, so the
// store treats them as one tag.
const std::string kCafeComposed = "Caf\u00e9";
const std::string kCafeDecomposed = "Cafe\u0301";

// For example, "removing an absent name" seeds "Work\n4" and removes Finance; nothing is filtered
// out, yet the list is still written, so the value turns binary with the same single entry and is
// not untouched.
INSTANTIATE_TEST_SUITE_P(
    TagStore, TagStoreCases,
    testing::Values(
        StoreCase{"first tag on an untagged file", std::nullopt, Op::Set, "Work", 4, true,
                  Entries{"Work\n4"}, false},
        StoreCase{"a name already present, with another colour, writes nothing", Entries{"Work\n4"},
                  Op::Set, "Work", 6, true, std::nullopt, true},
        StoreCase{"existing entries keep their own colours", Entries{"Work\n4"}, Op::Set, "Finance",
                  2, true, Entries{"Work\n4", "Finance\n2"}, false},
        StoreCase{"letter case makes another tag", Entries{"Work\n4"}, Op::Set, "work", 0, true,
                  Entries{"Work\n4", "work\n0"}, false},
        StoreCase{"an entry without a colour part stays without one", Entries{"plain", "Red\n6"},
                  Op::Set, "Urgent", 7, true, Entries{"plain", "Red\n6", "Urgent\n7"}, false},
        StoreCase{"an entry without a colour part counts as its name", Entries{"plain"}, Op::Set,
                  "plain", 3, true, std::nullopt, true},
        StoreCase{"a canonically equivalent name is already present",
                  Entries{kCafeDecomposed + "\n5"}, Op::Set, kCafeComposed, 2, true, std::nullopt,
                  true},
        StoreCase{"a name stored twice is not added again", Entries{"A\n1", "A\n2"}, Op::Set, "A",
                  3, true, std::nullopt, true},
        StoreCase{"an empty array takes the first tag", Entries{}, Op::Set, "", 0, true,
                  Entries{"\n0"}, false},
        StoreCase{"removing keeps the others exactly as stored",
                  Entries{"Work\n4", "Finance\n2", "plain"}, Op::Remove, "Finance", 0, true,
                  Entries{"Work\n4", "plain"}, false},
        StoreCase{"removing an absent name rewrites the same entries", Entries{"Work\n4"},
                  Op::Remove, "Finance", 0, true, Entries{"Work\n4"}, false},
        StoreCase{"removing from a file without the attribute creates none", std::nullopt,
                  Op::Remove, "Work", 0, true, std::nullopt, true},
        StoreCase{"removing the only tag leaves an empty array", Entries{"Work\n4"}, Op::Remove,
                  "Work", 0, true, Entries{}, false},
        StoreCase{"removing clears every entry of the name", Entries{"A\n1", "B\n2", "A\n3"},
                  Op::Remove, "A", 0, true, Entries{"B\n2"}, false},
        StoreCase{"removing by a canonically equivalent name",
                  Entries{kCafeDecomposed + "\n5", "Work\n4"}, Op::Remove, kCafeComposed, 0, true,
                  Entries{"Work\n4"}, false},
        StoreCase{"removing is exact about letter case", Entries{"Work\n4"}, Op::Remove, "work", 0,
                  true, Entries{"Work\n4"}, false}));

TEST(TagStore, ValueThatIsNoTagListIsNeverOverwritten) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("a.txt", "x").string();
    // Bytes that are no property list make read give nullopt, so every call below refuses and the
    // value survives.
    const std::string garbage = "not a property list";
    ASSERT_TRUE(platform::writeXattr(file, sortbeam::kTagAttribute, garbage));

    // getFinderTags cannot tell this value from an untagged file: both give an empty list.
    EXPECT_TRUE(sortbeam::getFinderTags(file).empty());
    EXPECT_FALSE(sortbeam::removeFinderTag(file, "Work"));
    EXPECT_FALSE(sortbeam::setFinderTag(file, "Work", 4));
    EXPECT_FALSE(sortbeam::FileTags::read(file).has_value());
    EXPECT_EQ(platform::readXattr(file, sortbeam::kTagAttribute).bytes, garbage)
        << "what could not be read must not be overwritten";
}

TEST(TagStore, OneReadServesSeveralChanges) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("a.txt", "x").string();
    ASSERT_TRUE(platform::writeXattr(file, sortbeam::kTagAttribute, xmlPlist({"Work\n4"})));
    // One read followed by several writes through the same object; each add writes the whole list
    // built up so far.
    std::optional<sortbeam::FileTags> tags = sortbeam::FileTags::read(file);
    ASSERT_TRUE(tags.has_value());
    EXPECT_TRUE(tags->add("Finance", 2));
    EXPECT_TRUE(tags->add("Urgent", 6));
    // A name already present with another colour counts as success, and the stored colour stays 4.
    EXPECT_TRUE(tags->add("Work", 1)) << "already there";
    EXPECT_EQ(storedEntries(file), (Entries{"Work\n4", "Finance\n2", "Urgent\n6"}));

    // A failed write leaves nothing behind that a later write would carry along.
    EXPECT_FALSE(tags->add(std::string("a\0b", 3), 1));
    // Had the failed add left its entry in the list, this write would have stored it.
    EXPECT_TRUE(tags->remove("Finance"));
    EXPECT_EQ(storedEntries(file), (Entries{"Work\n4", "Urgent\n6"}));
    // names() reports the in-memory list, which still matches the file after both the failure and
    // the removal.
    EXPECT_EQ(tags->names(), (Entries{"Work", "Urgent"}));
}

TEST(TagStore, ListsNamesWithoutColoursInStoredOrder) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("a.txt", "x").string();
    EXPECT_TRUE(sortbeam::getFinderTags(file).empty());
    ASSERT_TRUE(platform::writeXattr(file, sortbeam::kTagAttribute,
                                     xmlPlist({"Zeta\n6", "alpha", "Mid\n2\nextra", "\n0"})));
    // "Zeta\n6" gives Zeta, "alpha" has no line feed and stays whole, "Mid\n2\nextra" is cut at
    // its first line feed, and "\n0" gives an empty name.
    EXPECT_EQ(sortbeam::getFinderTags(file), (Entries{"Zeta", "alpha", "Mid", ""}));
    // A missing file also lists as empty.
    EXPECT_TRUE(sortbeam::getFinderTags((dir.path() / "missing").string()).empty());
}

TEST(TagStore, FailedWritesAnswerFalse) {
    const platform::testing::TempDir dir;
    const std::string missing = (dir.path() / "gone.txt").string();
    EXPECT_FALSE(sortbeam::setFinderTag(missing, "Work", 4));
    EXPECT_FALSE(sortbeam::removeFinderTag(missing, "Work"))
        << "a file whose tags cannot be read cannot have one removed";

    // A name the property-list writer cannot carry is not written in a shortened form.
    const std::string file = dir.write("a.txt", "x").string();
    // The write fails as a whole, so the attribute is not created with a shortened name.
    EXPECT_FALSE(sortbeam::setFinderTag(file, std::string("a\0b", 3), 4));
    EXPECT_EQ(platform::readXattr(file, sortbeam::kTagAttribute).status,
              platform::XattrStatus::Absent);
}

TEST(TagStore, ImmutableFileKeepsItsTags) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("locked.txt", "x").string();
    const std::string before = xmlPlist({"Work\n4"});
    ASSERT_TRUE(platform::writeXattr(file, sortbeam::kTagAttribute, before));
    int status = 0;
    // Marks the file immutable so that writing its attributes fails; if the command fails, the
    // test is skipped.
    platform::testing::runCommand(
        "chattr +i " + platform::testing::shellQuote(file) + " 2>/dev/null", &status);
    if (status != 0) GTEST_SKIP() << "chattr +i is not supported here";

    const bool added = sortbeam::setFinderTag(file, "Finance", 2);
    const bool removed = sortbeam::removeFinderTag(file, "Work");
    const std::string after = platform::readXattr(file, sortbeam::kTagAttribute).bytes;
    // The flag is cleared right after the calls so the temporary directory can delete the file.
    platform::testing::runCommand("chattr -i " + platform::testing::shellQuote(file));

    // Both reads work but both writes fail, so each call answers false and the XML bytes stay as
    // seeded.
    EXPECT_FALSE(added);
    EXPECT_FALSE(removed);
    EXPECT_EQ(after, before);
}

struct ColourCase {
    std::string_view name;
    int id;
};

TEST(TagStore, ColourNamesInAnyLetterCase) {
    // Exact words in any letter case map to 1 through 7, while a variant spelling, surrounding
    // spaces, an empty string, an invalid byte and a non-ASCII character all give 0.
    const ColourCase cases[] = {
        {"gray", 1}, {"green", 2}, {"purple", 3}, {"blue", 4},   {"yellow", 5},   {"red", 6},
        {"RED", 6},  {"rEd", 6},   {"orange", 7}, {"Orange", 7}, {"", 0},         {"grey", 0},
        {" red", 0}, {"red ", 0},  {"none", 0},   {"r\xff", 0},  {"\u0280ed", 0},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(sortbeam::colorNameToId(c.name), c.id) << "name: \"" << c.name << "\"";
    }
}

}  // namespace
