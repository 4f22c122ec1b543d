#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

// The committed background picture, read byte for byte: the hosts load it as
// an uncompressed 24-bit bitmap of exactly the window's size at 96 dpi.

namespace {

constexpr int Width = 540;
constexpr int Height = 380;
constexpr std::size_t RowBytes = Width * 3;
constexpr std::size_t HeaderBytes = 54;

std::vector<unsigned char> readPicture()
{
    std::ifstream file(TITLE_PICTURE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The little-endian field of `size` bytes at `offset`, sign-extended when `size` is 4.
std::int64_t field(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{bytes.at(offset + i)} << (8 * i);
    return size == 4 ? std::int64_t{static_cast<std::int32_t>(value)} : std::int64_t{value};
}

struct Pixel {
    int red;
    int green;
    int blue;
    [[nodiscard]] int luminance() const { return (299 * red + 587 * green + 114 * blue) / 1000; }
};

// Pixel (x, y) counted from the picture's top-left corner; rows are stored bottom-up.
Pixel pixelAt(const std::vector<unsigned char>& bytes, int x, int y)
{
    const std::size_t offset = HeaderBytes + static_cast<std::size_t>(Height - 1 - y) * RowBytes + 3 * x;
    return {bytes.at(offset + 2), bytes.at(offset + 1), bytes.at(offset)};
}

struct Box {
    const char* name;
    int left;
    int top;
    int right; // excluded
    int bottom;
};

// Darkest and brightest luminance inside the box.
std::pair<int, int> luminanceRange(const std::vector<unsigned char>& bytes, const Box& box)
{
    int darkest = 255;
    int brightest = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const int luminance = pixelAt(bytes, x, y).luminance();
            darkest = std::min(darkest, luminance);
            brightest = std::max(brightest, luminance);
        }
    }
    return {darkest, brightest};
}

} // namespace

TEST(TitlePicture, isAnUncompressed24BitBottomUpBitmapOfTheWindowsSize)
{
    const auto bytes = readPicture();
    ASSERT_EQ(bytes.size(), 615654u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');

    struct Field {
        const char* name;
        std::size_t offset;
        std::size_t size;
        std::int64_t expected;
    };
    const Field fields[] = {
        {"bfSize", 2, 4, 615654},
        {"bfReserved1", 6, 2, 0},
        {"bfReserved2", 8, 2, 0},
        {"bfOffBits", 10, 4, 54},
        {"biSize", 14, 4, 40},
        {"biWidth", 18, 4, Width},
        {"biHeight, positive for bottom-up rows", 22, 4, Height},
        {"biPlanes", 26, 2, 1},
        {"biBitCount", 28, 2, 24},
        {"biCompression, BI_RGB", 30, 4, 0},
        {"biSizeImage, 380 rows of 1620 bytes", 34, 4, 615600},
        {"biXPelsPerMeter", 38, 4, 0},
        {"biYPelsPerMeter", 42, 4, 0},
        {"biClrUsed", 46, 4, 0},
        {"biClrImportant", 50, 4, 0},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(field(bytes, f.offset, f.size), f.expected);
    }
}

TEST(TitlePicture, holdsAPictureRatherThanABlankFill)
{
    const auto bytes = readPicture();
    ASSERT_EQ(bytes.size(), HeaderBytes + Height * RowBytes);

    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Pixel p = pixelAt(bytes, x, y);
            colours.emplace(p.red, p.green, p.blue);
        }
    }
    EXPECT_GE(colours.size(), 256u);
}

TEST(TitlePicture, theLetteringIsInTheTopBandAndTheControlsStandOnAPlainArea)
{
    const auto bytes = readPicture();
    ASSERT_EQ(bytes.size(), HeaderBytes + Height * RowBytes);

    // Bright letters on a dark sky: the band above the controls is where the
    // picture has its strongest contrast.
    const auto [darkest, brightest] = luminanceRange(bytes, {"top band", 0, 0, Width, 100});
    EXPECT_GE(brightest - darkest, 160);

    // A control drawn over lettering or busy decoration would be hard to read.
    const Box controls[] = {
        {"list box", 24, 112, 410, 338},        {"Run", 431, 112, 524, 151},  {"Register", 431, 176, 524, 214},
        {"Stakro Contest", 431, 240, 524, 278}, {"Exit", 431, 296, 524, 335},
    };
    for (const auto& box : controls) {
        SCOPED_TRACE(box.name);
        const auto [low, high] = luminanceRange(bytes, box);
        EXPECT_LE(high - low, 24);
    }
}
