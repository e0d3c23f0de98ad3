// The generated art: every number the editor loads, in the size its layout needs, with
// distinct frames, the same bytes on every run.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "art_table.h"
#include "art_writer.h"
#include "catalog.h"

namespace fs = std::filesystem;
using Korventon::ExpectedArt;
using Korventon::kExpectedArt;

namespace {

// The process id in the name keeps two test programs running at once apart. Anything left under
// the same name is removed first, so a directory listing shows just what this run wrote.
fs::path freshFolder(const std::string& name)
{
    const fs::path dir =
        fs::temp_directory_path() / ("kvt-artgen-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number must be in kExpectedArt: the search result is dereferenced without a test for the
// end.
const ExpectedArt& expected(int number)
{
    return *std::find_if(std::begin(kExpectedArt), std::end(kExpectedArt),
                         [number](const ExpectedArt& art) { return art.number == number; });
}

// Owns one cairo surface, which the destructor gives back; copying is deleted because two owners
// would destroy it twice.
class Image
{
public:
    // Cairo returns a surface in an error state, not null, when the PNG cannot be read, so ask
    // loaded() before reading pixels.
    explicit Image(const fs::path& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()))
    {}
    ~Image() { cairo_surface_destroy(surface_); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool loaded() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }

    // Red of the pixel; the art's light parts (pointer, chrome, cream) are all warm or white.
    int red(int x, int y) const
    {
        const int stride = cairo_image_surface_get_stride(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        // A pixel is one 32-bit number in the machine's own byte order, so the shift finds red on
        // either kind of machine: 0xFF804020 gives 0x80, or 128. The memcpy avoids reading the
        // bytes through a pointer of another type.
        uint32_t argb;
        std::memcpy(&argb, data + static_cast<size_t>(y) * stride + x * 4, sizeof argb);
        return static_cast<int>((argb >> 16) & 0xff);
    }

    // Copies whole rows by stride, so the string holds count * stride bytes and can be compared or
    // put in a set. The caller keeps top + count within the height.
    std::string rows(int top, int count) const
    {
        const int stride = cairo_image_surface_get_stride(surface_);
        const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface_));
        return std::string(data + static_cast<size_t>(top) * stride,
                           static_cast<size_t>(count) * stride);
    }

private:
    cairo_surface_t* surface_;
};

class GeneratedArt : public ::testing::Test
{
protected:
    // Runs once for the whole suite: the tests share this folder and leave its files alone.
    static void SetUpTestSuite()
    {
        folder_ = freshFolder("a");
        ASSERT_TRUE(Korventon::writeEditorArt(folder_.string()));
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static fs::path fileOf(int number) { return folder_ / (std::to_string(number) + ".png"); }

    static fs::path folder_;
};

fs::path GeneratedArt::folder_;

}  // namespace

TEST_F(GeneratedArt, EveryBitmapHasItsLayoutSizeAndWholeFrames)
{
    for (const ExpectedArt& art : kExpectedArt) {
        SCOPED_TRACE(art.number);
        const Image image(fileOf(art.number));
        ASSERT_TRUE(image.loaded());
        EXPECT_EQ(image.width(), art.width);
        EXPECT_EQ(image.height(), art.height);
        // Frames are stacked vertically, so a height that does not divide evenly would shift the
        // later ones: 300 rows in 4 frames give 75 each, while 301 would leave one row over.
        EXPECT_EQ(image.height() % art.frames, 0);
    }
}

TEST_F(GeneratedArt, WritesNothingBeyondTheEditorsBitmaps)
{
    // Comparing two sets catches a missing file as well as an extra one, and the order in which
    // the directory lists its entries does not matter.
    std::set<std::string> expected, written;
    for (const ExpectedArt& art : kExpectedArt)
        expected.insert(std::to_string(art.number) + ".png");
    for (const auto& entry : fs::directory_iterator(folder_))
        written.insert(entry.path().filename().string());
    EXPECT_EQ(written, expected);
}

TEST_F(GeneratedArt, NoTwoFramesOfAStripLookAlike)
{
    for (const ExpectedArt& art : kExpectedArt) {
        SCOPED_TRACE(art.number);
        const Image image(fileOf(art.number));
        const int frameHeight = art.height / art.frames;
        std::set<std::string> frames;
        for (int i = 0; i < art.frames; ++i)
            frames.insert(image.rows(i * frameHeight, frameHeight));
        // The set drops equal strings, so two identical frames anywhere in the strip, not just
        // neighbours, make it smaller than the frame count.
        EXPECT_EQ(frames.size(), static_cast<size_t>(art.frames));
    }
}

namespace {

// Where a strip's moving part must be, or must not be, in a given frame.
struct Probe {
    int number;
    int frame;
    // y counts down from the top of the frame, not of the strip.
    int x, y;  // in the frame
    bool light;
};

// Each strip is probed at the same two points in its first and its last listed frame, with the
// light swapped. A strip drawn backwards, or one that never moves, therefore fails.
constexpr Probe kProbes[] = {
    {2205, 0, 12, 27, true},  // knob minimum: pointer at about 7 o'clock ...
    {2205, 0, 23, 27, false},
    {2205, 100, 23, 27, true},  // ... maximum at about 5 o'clock
    {2205, 100, 12, 27, false},
    {2011, 0, 20, 149, true},  // lever: the handle's upper half, slow at the bottom ...
    {2011, 0, 20, 35, false},
    {2011, 64, 20, 35, true},  // ... fast at the top
    {2011, 64, 20, 149, false},
};

}  // namespace

TEST_F(GeneratedArt, PointersAndLeverMoveTheRightWay)
{
    for (const Probe& p : kProbes) {
        SCOPED_TRACE(::testing::Message() << p.number << " frame " << p.frame);
        const Image image(fileOf(p.number));
        // The height comes from the loaded image and the frame count from the table, so the probes
        // need no frame size of their own.
        const int frameHeight = image.height() / expected(p.number).frames;
        // The frame's first row is added to y, so frame 100 is read at row 100 * frameHeight + y.
        // A red value of 151 or more counts as light.
        EXPECT_EQ(image.red(p.x, p.frame * frameHeight + p.y) > 150, p.light);
    }
}

TEST_F(GeneratedArt, TheTwoBackgroundsDiffer)
{
    EXPECT_NE(bytesOf(fileOf(2013)), bytesOf(fileOf(2014)));
}

TEST_F(GeneratedArt, ASecondRunWritesTheSameBytes)
{
    // The second run needs its own folder, because the first run's files are the other side of the
    // comparison.
    const fs::path again = freshFolder("b");
    ASSERT_TRUE(Korventon::writeEditorArt(again.string()));
    for (const ExpectedArt& art : kExpectedArt) {
        SCOPED_TRACE(art.number);
        const std::string name = std::to_string(art.number) + ".png";
        EXPECT_EQ(bytesOf(folder_ / name), bytesOf(again / name));
    }
    fs::remove_all(again);
}

TEST(ArtCatalog, DrawsTheNumbersTheBuildCompilesIn)
{
    std::vector<int> drawn;
    for (const auto& piece : Korventon::editorArt()) drawn.push_back(piece.number);
    // The macro expands to the list of numbers inside the braces. Both lists are sorted because
    // order is free, but they stay vectors, so a number drawn twice still shows up as a
    // difference.
    std::vector<int> compiled{KVT_EDITOR_ART_NUMBERS};
    std::sort(drawn.begin(), drawn.end());
    std::sort(compiled.begin(), compiled.end());
    EXPECT_EQ(drawn, compiled);
}
