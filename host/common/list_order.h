#pragma once

#include <string_view>

namespace host {

// The order a sorted list box keeps its items in, the same on every
// platform and in every locale: character by character, ignoring the case
// of ASCII letters, so that a space sorts before any letter ("Stakro Go"
// before "Stakroflow") and nothing is skipped the way a locale's collation
// skips spaces or punctuation. Items equal but for case keep a fixed order.
[[nodiscard]] bool sortsBefore(std::u16string_view a, std::u16string_view b);

} // namespace host
