// The icons drawn at build time, read back from what was written and compared with the text
// pictures that they are drawn from.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "support/win_resources.h"

namespace tessavel {
namespace {

using testing_support::Bytes;
using testing_support::ReadFileBytes;
using testing_support::ReadIconDirectory;
using testing_support::ReadIconImage;

// A text picture: its pixels as palette indexes, -1 for transparent.
struct TextPicture {
  int width = 0, height = 0, bits = 0;
  std::vector<int> pixels;
};

// Reads the header words first, then takes every line after "pixels" as a row of the image. A file
// that can't be opened gives an empty picture of size 0 by 0, which then fails the comparisons
// with the built image.
TextPicture ReadTextPicture(const std::string& name) {
  std::ifstream in(std::string(TESSAVEL_PICTURE_SOURCES) + "/" + name + ".txt");
  TextPicture picture;
  std::map<char, int> legend;
  std::string line;
  bool in_pixels = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (in_pixels) {
      // Rows are appended top to bottom with no separator. at() throws for a character that no
      // "colour" line has declared, so the legend must come before the pixels.
      for (char c : line) picture.pixels.push_back(legend.at(c));
    } else if (word == "size") {
      words >> picture.width >> picture.height;
    } else if (word == "bits") {
      words >> picture.bits;
    } else if (word == "colour") {
      std::string key, value;
      words >> key >> value;
      // Only the first character of the key counts, and it can't be a space, since >> skips
      // blanks.
      legend[key[0]] = value == "transparent" ? -1 : std::stoi(value);
    } else if (word == "pixels") {
      in_pixels = true;
    }
  }
  return picture;
}

std::string Generated(const std::string& file) {
  return std::string(TESSAVEL_PICTURES_DIR) + "/" + file;
}

struct ImageCase {
  const char* icon;
  int index_in_icon;
  const char* picture;
  int width, height, bits, colours;
  std::size_t bytes;
};

// The byte counts are header, palette, colour rows and mask rows, each row padded to four bytes.
// For program-16: 40 + 16 * 4 + 16 * 8 + 16 * 4 = 296.
const ImageCase kImages[] = {
    {"program", 0, "program-32-mono", 32, 32, 1, 2, 304},
    {"program", 1, "program-32", 32, 32, 4, 16, 744},
    {"program", 2, "program-16", 16, 16, 4, 16, 296},
    {"smiling-face", 0, "smiling-face", 32, 32, 4, 16, 744},
};

TEST(Icons, HoldTheirImagesWithTheRightSizesDepthsAndByteCounts) {
  for (const auto* icon : {"program", "smiling-face"}) {
    const Bytes file = ReadFileBytes(Generated(std::string(icon) + ".ico"));
    const auto directory = ReadIconDirectory(file, false);
    ASSERT_TRUE(directory.has_value()) << icon;
    std::size_t expected_count = 0;
    for (const ImageCase& c : kImages) {
      // Compared as a string, because two const char pointers would compare addresses.
      if (std::string(c.icon) != icon) continue;
      ++expected_count;
      SCOPED_TRACE(c.picture);
      ASSERT_LT(static_cast<std::size_t>(c.index_in_icon), directory->size());
      const auto& entry = (*directory)[static_cast<std::size_t>(c.index_in_icon)];
      EXPECT_EQ(entry.width, c.width);
      EXPECT_EQ(entry.height, c.height);
      EXPECT_EQ(entry.bits, c.bits);
      EXPECT_EQ(entry.colours, c.colours);
      EXPECT_EQ(entry.bytes, c.bytes);
      // Must stop the test on failure: the iterators below would otherwise run past the end of the
      // file.
      ASSERT_LE(entry.offset_or_id + entry.bytes, file.size());
      const Bytes dib(file.begin() + entry.offset_or_id,
                      file.begin() + entry.offset_or_id + entry.bytes);
      EXPECT_EQ(dib, ReadFileBytes(Generated(std::string(c.picture) + ".dib")));
    }
    // The loop checks only listed images, so this catches an extra one in the icon: three are
    // expected for program, one for smiling-face.
    EXPECT_EQ(directory->size(), expected_count) << icon;
  }
}

// Reads the .dib files alone; the test above ties their bytes to those inside the icons.
TEST(Icons, ShowTheirTextPicturesWithMasksWhereTheyAreTransparent) {
  for (const ImageCase& c : kImages) {
    SCOPED_TRACE(c.picture);
    const auto image = ReadIconImage(ReadFileBytes(Generated(std::string(c.picture) + ".dib")));
    ASSERT_TRUE(image.has_value());
    const TextPicture picture = ReadTextPicture(c.picture);
    EXPECT_EQ(image->width, picture.width);
    EXPECT_EQ(image->height, picture.height);
    EXPECT_EQ(image->bits, picture.bits);
    EXPECT_EQ(image->bytes, c.bytes);
    EXPECT_EQ(image->pixels, picture.pixels);
    // Transparency all round: the corners are masked.
    EXPECT_EQ(image->pixels.front(), -1);
    EXPECT_EQ(image->pixels.back(), -1);
  }
}

TEST(Icons, UseTheStandardPalettes) {
  const auto colour = ReadIconImage(ReadFileBytes(Generated("program-32.dib")));
  ASSERT_TRUE(colour.has_value());
  const std::vector<std::uint32_t> standard16{
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // Order matters as much as the colours, because pixels are stored as indexes into this table.
  EXPECT_EQ(colour->palette, standard16);
  const auto mono = ReadIconImage(ReadFileBytes(Generated("program-32-mono.dib")));
  ASSERT_TRUE(mono.has_value());
  EXPECT_EQ(mono->palette, (std::vector<std::uint32_t>{0x000000, 0xFFFFFF}));
}

}  // namespace
}  // namespace tessavel
