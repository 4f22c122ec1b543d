#include <host/qt/background_picture.h>

#include <QImage>
#include <QResource>

#include <cstdint>

namespace host::qt {

namespace {

std::uint32_t littleEndian(const uchar* bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

QPixmap loadBackgroundPicture(const QString& resourcePath)
{
    // The built-in picture is an uncompressed, bottom-up, 24-bit BMP stored
    // uncompressed in the resources. Qt's general BMP reader converts it a
    // pixel at a time, which took a fifth of the menu's start-up; its rows
    // are used here as they lie instead.
    const QResource resource(resourcePath);
    const uchar* file = resource.data();
    constexpr int headerSize = 54;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.size() >= headerSize && file[0] == 'B' && file[1] == 'M' && littleEndian(file + 28, 2) == 24 &&
        littleEndian(file + 30, 4) == 0) {
        const auto offset = littleEndian(file + 10, 4);
        const auto width = static_cast<int>(littleEndian(file + 18, 4));
        const auto height = static_cast<int>(littleEndian(file + 22, 4)); // negative would be top-down
        const qsizetype rowBytes = (width * 3 + 3) / 4 * 4;
        if (width > 0 && height > 0 && offset + rowBytes * height <= resource.size()) {
            const QImage bottomUp(file + offset, width, height, rowBytes, QImage::Format_BGR888);
            return QPixmap::fromImage(bottomUp.mirrored());
        }
    }
    return QPixmap(resourcePath); // any other picture: Qt's own readers
}

} // namespace host::qt
