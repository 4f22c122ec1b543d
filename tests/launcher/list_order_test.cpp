/*
 * Checks host::sortsBefore first on pairs of titles, then as the comparison of a sort over the
 * whole catalogue. The pairs settle the individual rules, and the sort shows the order that those
 * rules give together. The catalogue is stored in another order, so its titles are copied out
 * before sorting.
 */
#include <launcher/catalogue.h>

#include <host/common/list_order.h>
#include <host/common/text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(ListOrder, comparesCharacterByCharacterIgnoringCase)
{
    struct Case {
        std::u16string_view first;
        std::u16string_view second;
    };
    // "Rune-Slabs" precedes "Runes" because the hyphen is compared with the s; with the hyphen
    // skipped, the order would be reversed.
    const Case cases[] = {
        {u"Stakro Go", u"Stakroflow"}, // a space sorts before letters
        {u"Stakro", u"Stakro 2000"},   // a prefix sorts first
        {u"3D Sumpway", u"3D Vortle"},
        {u"DuskMoth 2000", u"Ebbrow"},
        {u"dapplo", u"Ebbrow"},
        {u"Quillon Crown '92", u"Quillon Crown '97"},
        {u"Rune-Slabs", u"Runes"}, // punctuation counts
        {u"Whorlwind", u"Wimble's Voyage"},
        {u"ABC", u"abc"}, // a fixed order for case twins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::toUtf8(c.first) + " < " + host::toUtf8(c.second));
        EXPECT_TRUE(host::sortsBefore(c.first, c.second));
        EXPECT_FALSE(host::sortsBefore(c.second, c.first));
    }
    // A title must not sort before itself, which std::sort requires of its comparison.
    EXPECT_FALSE(host::sortsBefore(u"Zaft", u"Zaft"));
}

TEST(ListOrder, sortsTheCatalogueWithTheSumpwayFirst)
{
    std::vector<std::u16string_view> titles;
    for (const auto& entry : launcher::Catalogue)
        titles.push_back(entry.title);
    std::sort(titles.begin(), titles.end(), host::sortsBefore);
    std::string joined;
    for (const auto title : titles)
        joined += host::toUtf8(title) + "|";
    EXPECT_EQ(joined, "3D Sumpway|3D Vortle|Dapplo|DuskMoth 2000|Ebbrow|Fendle 6.0|Fluxkro|Glimbo|HoKro|Larkspin|"
                      "Nettlewick|Ovikro|Pulkro|Quillon Crown '92|Quillon Crown '97|Rune-Slabs|Salute to Stakro|"
                      "Simply Stakro|Stakro|Stakro 2000|Stakro Go|Stakroflow|Stakroflow II|Undertow Fall|Velmor|"
                      "Whorlwind|Wimble's Voyage|Yarrowmere|Zaft|Zelkro|");
}
