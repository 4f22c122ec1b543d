/*
 * Converts text between standard strings and QString; lengths are passed because a view need not
 * end in a null.
 */
#include <host/qt/qt_text.h>

namespace host::qt {

QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString nameToQString(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::u16string toU16String(const QString& text)
{
    return text.toStdU16String();
}

} // namespace host::qt
