/*
 * Holds the fixed table of games and answers the two questions a launch asks of it: which entry
 * has the selected title, and which folder to make current. Load adds the titles to the list, and
 * launchRoutine later matches the selected text against the same table, so a title has to stay
 * identical on both ways.
 */
#include <launcher/catalogue.h>

#include <algorithm>

namespace launcher {

namespace {
constexpr std::u16string_view collectionRoot = u"\\stakro\\";
}

// Keep the number of rows equal to catalogueSize. Missing rows would become empty entries, and the
// empty text of a list without a selection would then match one of them.
const std::array<CatalogueEntry, catalogueSize> Catalogue = {{
    {u"3D Vortle", u"3D-Vortle", u"install.exe"},
    {u"3D Sumpway", u"3D-Sumpway", u"3dsump.exe"},
    {u"Salute to Stakro", u"Salute-to-Stakro", u"stakro.exe"},
    {u"Fendle 6.0", u"Fendle-6.0", u"setup.exe"},
    {u"Nettlewick", u"Nettlewick", u"setup.exe"},
    {u"Dapplo", u"Dapplo", u"dapplo.exe"},
    {u"DuskMoth 2000", u"Duskmoth-2000", u"setup.exe"},
    {u"Ebbrow", u"Ebbrow", u"ebbrow.exe"},
    {u"Fluxkro", u"Fluxkro", u"zkro95.exe"},
    {u"Glimbo", u"Glimbo", u"setup.exe"},
    {u"HoKro", u"HoKro", u"hookro.exe"},
    {u"Larkspin", u"Larkspin", u"lark20.exe"},
    {u"Ovikro", u"Ovikro", u"mosaic.exe"},
    {u"Quillon Crown '92", u"Quillon-Crown-92", u"quillons.exe"},
    {u"Quillon Crown '97", u"Quillon-Crown-97", u"quilloncrown.exe"},
    {u"Simply Stakro", u"Simply-Stakro", u"stakro.exe"},
    {u"Rune-Slabs", u"Rune-Slabs", u"rs22demo.exe"},
    {u"Pulkro", u"Pulkro", u"pulkro.exe"},
    {u"Wimble's Voyage", u"Wimbles-Voyage", u"setup.exe"},
    {u"Undertow Fall", u"Undertow-Fall", u"setup.exe"},
    {u"Velmor", u"Velmor", u"velmor.exe"},
    {u"Whorlwind", u"Whorlwind", u"setup.exe"},
    {u"Stakro", u"Stakro", u"stakro.exe"},
    {u"Stakro 2000", u"Stakro-2000", u"s2000.exe"},
    {u"Stakroflow", u"Stakroflow", u"stakroflow.exe"},
    {u"Stakroflow II", u"Stakroflow-2", u"stakroflow.exe"},
    {u"Stakro Go", u"Kro-Go", u"install.exe"},
    {u"Yarrowmere", u"Yarrowmere", u"setup.exe"},
    {u"Zelkro", u"Zelkro", u"zelkro.exe"},
    {u"Zaft", u"Zaft", u"zaft.exe"},
}};

// The comparison is exact, case included. The entry is returned as a copy, but its views still
// point to the table's string literals, which last as long as the program.
std::optional<CatalogueEntry> findByTitle(std::u16string_view text)
{
    const auto found = std::find_if(Catalogue.begin(), Catalogue.end(),
                                    [text](const CatalogueEntry& entry) { return entry.title == text; });
    if (found == Catalogue.end())
        return std::nullopt;
    return *found;
}

// For Zaft this gives \stakro\Zaft.
std::u16string folderPath(const CatalogueEntry& entry)
{
    std::u16string path{collectionRoot};
    path += entry.folder;
    return path;
}

} // namespace launcher
