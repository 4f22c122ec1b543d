/*
 * Checks the table of games as data, along with the two functions that read it. One test walks the
 * whole table to hold its rules on text and uniqueness and its exact counts, the next feeds each
 * title back to findByTitle, another tries near misses, and the last compares the paths that
 * folderPath builds. The tests share no state, but the folder test picks entries by index, so it
 * depends on the table's order.
 */
#include <launcher/catalogue.h>

#include <host/common/text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

using launcher::Catalogue;
using launcher::findByTitle;

namespace {

// std::tolower is undefined for negative values other than EOF, so the lambda takes each byte as
// unsigned char.
std::string lowered(std::u16string_view text)
{
    std::string out = host::toUtf8(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

TEST(Catalogue, holdsThirtyDistinctCleanEntries)
{
    std::set<std::string> titles;
    std::set<std::u16string_view> folders;
    std::map<std::u16string_view, int> programUses;
    for (const auto& entry : Catalogue) {
        SCOPED_TRACE(host::toUtf8(entry.title));
        titles.insert(lowered(entry.title));
        folders.insert(entry.folder);
        ++programUses[entry.program];
        for (const auto field : {entry.title, entry.folder, entry.program}) {
            EXPECT_FALSE(field.empty());
            // A separator inside a folder name would add a level to the path that folderPath
            // builds.
            EXPECT_EQ(field.find_first_of(u"\\/:"), std::u16string_view::npos);
        }
        EXPECT_NE(entry.title.front(), u' ');
        EXPECT_NE(entry.title.back(), u' ');
        EXPECT_EQ(entry.title.find(u"  "), std::u16string_view::npos);
        EXPECT_TRUE(entry.program.ends_with(u".exe"));
    }
    EXPECT_EQ(titles.size(), 30u) << "titles must be unique, also ignoring case";
    EXPECT_EQ(folders.size(), 30u);
    // The size is read before the lookups below, since operator[] adds a missing key with count 0.
    // The four shared programs cover 8 + 3 + 2 + 2 = 15 entries, which leaves 15 names for the
    // other 15 entries, one each.
    EXPECT_EQ(programUses.size(), 19u);
    EXPECT_EQ(programUses[u"setup.exe"], 8);
    EXPECT_EQ(programUses[u"stakro.exe"], 3);
    EXPECT_EQ(programUses[u"install.exe"], 2);
    EXPECT_EQ(programUses[u"stakroflow.exe"], 2);
}

TEST(Catalogue, everyTitleFindsItsOwnEntry)
{
    for (std::size_t i = 0; i < Catalogue.size(); ++i) {
        SCOPED_TRACE(host::toUtf8(Catalogue[i].title));
        const auto found = findByTitle(Catalogue[i].title);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->folder, Catalogue[i].folder);
        EXPECT_EQ(found->program, Catalogue[i].program);
    }
}

TEST(Catalogue, lookupsByTitle)
{
    struct Case {
        std::u16string_view text;
        std::u16string_view folder; // empty: no entry
    };
    // Matching is exact: a space at either end, a cut title, a folder name and a program name find
    // nothing, and neither does empty text.
    const Case cases[] = {
        {u"Quillon Crown '97", u"Quillon-Crown-97"},
        {u"Rune-Slabs", u"Rune-Slabs"},
        {u"Stakroflow II", u"Stakroflow-2"},
        {u"Stakro", u"Stakro"},
        {u"Stakroflow", u"Stakroflow"},
        {u"3D Vortle", u"3D-Vortle"},
        {u"Zaft", u"Zaft"},
        {u"", u""},
        {u" Stakro", u""},
        {u"Stakro ", u""},
        {u"Stakr", u""},
        {u"Stakro Go ", u""},
        {u"Fendle-6.0", u""},
        {u"Kro-Go", u""},
        {u"setup.exe", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + host::toUtf8(c.text) + "\"");
        const auto found = findByTitle(c.text);
        if (c.folder.empty()) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->title, c.text);
            EXPECT_EQ(found->folder, c.folder);
        }
    }
}

TEST(Catalogue, folderPathUsesTheStoredFolder)
{
    EXPECT_EQ(launcher::folderPath(Catalogue[26]), u"\\stakro\\Kro-Go");
    EXPECT_EQ(launcher::folderPath(Catalogue[6]), u"\\stakro\\Duskmoth-2000");
    EXPECT_EQ(launcher::folderPath(Catalogue[3]), u"\\stakro\\Fendle-6.0");
}
