#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// One game of the collection. The three fields are independent: no field is
// derived from another, so each is written out in full in the table.
struct CatalogueEntry {
    std::u16string_view title;   // shown in the list and compared on launch
    std::u16string_view folder;  // under the collection root
    std::u16string_view program; // bare file name launched from the folder
};

inline constexpr std::size_t catalogueSize = 30;

// The thirty games in catalogue order: the order the list is filled in and
// the order the lookup compares titles in.
extern const std::array<CatalogueEntry, catalogueSize> Catalogue;

// The first entry whose title equals the whole text, unchanged; none when no
// title does (the empty text included).
[[nodiscard]] std::optional<CatalogueEntry> findByTitle(std::u16string_view text);

// "\stakro\" followed by the entry's folder, as the current-directory service
// takes it: from the root of the current drive, no trailing backslash.
[[nodiscard]] std::u16string folderPath(const CatalogueEntry& entry);

} // namespace launcher
