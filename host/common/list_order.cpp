/*
 * Orders strings with ASCII case folded, then by raw code units, so only identical strings tie.
 */
#include <host/common/list_order.h>

#include <algorithm>

namespace host {

namespace {

char16_t folded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

bool sortsBefore(std::u16string_view a, std::u16string_view b)
{
    const auto less = [](char16_t x, char16_t y) { return folded(x) < folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less))
        return true;
    // Without this reverse test "B" would sort before "a", as 0x42 is below 0x61.
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less))
        return false;
    return a < b;
}

} // namespace host
