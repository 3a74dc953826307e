// What Tessavel.exe's resources must be, checked against resources read from a .res file or
// from the built executable.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "core/version.h"
#include "support/win_resources.h"

namespace tessavel::testing_support {

// These are the numbers Windows gives its standard resource types. A group icon (14) is only a
// directory: it names its images by id, and each image is a separate resource of type 3.
inline constexpr std::uint16_t kIconType = 3;
inline constexpr std::uint16_t kGroupIconType = 14;
inline constexpr std::uint16_t kVersionType = 16;
inline constexpr std::uint16_t kManifestType = 24;

// Returns the first match whatever its language, or null if there is none. The pointer leads into
// the caller's vector, so it holds only while that vector lives and is not changed.
inline const Resource* FindResource(const std::vector<Resource>& resources, std::uint16_t type,
                                    std::uint16_t id) {
  for (const Resource& resource : resources)
    if (resource.type == type && resource.id == id) return &resource;
  return nullptr;
}

struct ExpectedIcon {
  std::uint16_t id;
  int size, bits;
  std::size_t bytes;
};
// The byte counts follow from the image format: a 40-byte header, 4 bytes for each palette colour,
// the colour rows and a 1-bit mask. For 32 pixels at 4 bits that is 40 + 64 + 512 + 128 = 744, at
// 1 bit 40 + 8 + 128 + 128 = 304, and for 16 pixels at 4 bits 40 + 64 + 128 + 64 = 296.
inline constexpr ExpectedIcon kProgramIcons[] = {
    {30001, 32, 1, 304}, {30002, 32, 4, 744}, {30003, 16, 4, 296}};
inline constexpr ExpectedIcon kFaceIcons[] = {{30004, 32, 4, 744}};

// Follows a group from its directory to its images and compares both with the expected list,
// position by position, so the order of icons matters. A failed ASSERT leaves only this function;
// the caller carries on with its next check.
inline void ExpectIconGroup(const std::vector<Resource>& resources, std::uint16_t group_id,
                            std::span<const ExpectedIcon> icons) {
  const Resource* group = FindResource(resources, kGroupIconType, group_id);
  ASSERT_NE(group, nullptr) << "icon group " << group_id;
  const auto entries = ReadIconDirectory(group->data, true);
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), icons.size());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(icons[i].id);
    // In a resource group an entry ends with the id of its image, where an .ico file would have a
    // file offset, so this field is compared with the resource id.
    EXPECT_EQ((*entries)[i].offset_or_id, icons[i].id);
    EXPECT_EQ((*entries)[i].width, icons[i].size);
    EXPECT_EQ((*entries)[i].bits, icons[i].bits);
    EXPECT_EQ((*entries)[i].bytes, icons[i].bytes);
    const Resource* image = FindResource(resources, kIconType, icons[i].id);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->data.size(), icons[i].bytes);
    // Size and depth are read again from the image's own header, so a directory entry that
    // disagrees with the image it names is caught.
    const auto read = ReadIconImage(image->data);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, icons[i].size);
    EXPECT_EQ(read->height, icons[i].size);
    EXPECT_EQ(read->bits, icons[i].bits);
  }
}

inline void ExpectIconResources(const std::vector<Resource>& resources) {
  ExpectIconGroup(resources, 1, kProgramIcons);
  ExpectIconGroup(resources, 2, kFaceIcons);
  int icon_images = 0;
  for (const Resource& resource : resources) icon_images += resource.type == kIconType ? 1 : 0;
  // The two groups name 3 + 1 images. A total of 4 shows that no further icon image is in the
  // resources outside them.
  EXPECT_EQ(icon_images, 4);
}

// Puts four bytes together with the lowest first, so BD 04 EF FE gives 0xFEEF04BD. There is no
// bounds check: the caller must make sure that at + 3 is inside the data.
inline std::uint32_t Dword(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

inline void ExpectVersionRecord(const Bytes& data) {
  const auto record = ReadVersionRecord(data);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->key, "VS_VERSION_INFO");
  // The fixed part is 13 double words of 4 bytes, 52 in all. This has to be an ASSERT, since the
  // loop below reads as far as byte 51.
  ASSERT_EQ(record->value.size(), 52u);
  // Version numbers are packed with the major part in the high word, so 0x00010000 is 1.0. Further
  // on, 4 stands for 32-bit Windows as the operating system and 1 for an application as the file
  // type.
  const std::uint32_t fixed[] = {0xFEEF04BD, 0x00010000, 0x00010000, 0, 0x00010000, 0, 0,
                                 0,          4,          1,          0, 0,          0};
  const char* names[] = {
      "signature",          "structure version",  "file version MS", "file version LS",
      "product version MS", "product version LS", "flags mask",      "flags",
      "operating system",   "file type",          "subtype",         "file date MS",
      "file date LS"};
  for (std::size_t i = 0; i < 13; ++i) {
    if (i == 1) continue;  // the structure's own version is the compiler's to write
    EXPECT_EQ(Dword(record->value, i * 4), fixed[i]) << names[i];
  }
  // The children are taken by position, so VarFileInfo must come first and StringFileInfo second.
  // The count is asserted before either is used.
  ASSERT_EQ(record->children.size(), 2u);
  const VersionBlock& var = record->children[0];
  EXPECT_EQ(var.key, "VarFileInfo");
  ASSERT_EQ(var.children.size(), 1u);
  EXPECT_EQ(var.children[0].key, "Translation");
  // Two 16-bit words, lowest byte first: language 0x0409, US English, and code page 0x04B0, which
  // is 1200, Unicode. The string table's key "040904B0" below spells the same pair and must agree
  // with it.
  EXPECT_EQ(var.children[0].value, (Bytes{0x09, 0x04, 0xB0, 0x04}));
  const VersionBlock& strings = record->children[1];
  EXPECT_EQ(strings.key, "StringFileInfo");
  ASSERT_EQ(strings.children.size(), 1u);
  const VersionBlock& table = strings.children[0];
  EXPECT_EQ(table.key, "040904B0");
  const std::pair<std::string_view, std::string_view> entries[] = {
      {"CompanyName", kPublisher},   {"ProductName", "Tessavel"},
      {"FileVersion", kVersionText}, {"ProductVersion", kVersionText},
      {"InternalName", "Tessavel"},  {"OriginalFilename", "Tessavel.exe"}};
  // Guards the indexing below. The strings are compared in order, so moving an entry in the
  // version record fails here just as changing its text does.
  ASSERT_EQ(table.children.size(), std::size(entries));
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    EXPECT_EQ(table.children[i].key, entries[i].first);
    EXPECT_TRUE(table.children[i].is_text) << entries[i].first;
    EXPECT_EQ(table.children[i].text, entries[i].second);
  }
}

// The application manifest, resource 24/1: per-monitor DPI awareness with its fallbacks, Common
// Controls 6, and every Windows version from Vista to 10 and 11 named as supported.
inline void ExpectManifest(const std::vector<Resource>& resources) {
  const Resource* manifest = FindResource(resources, kManifestType, 1);
  ASSERT_NE(manifest, nullptr) << "no manifest";
  // The resource is a run of bytes with no terminating zero to rely on, so the string is built
  // from its two ends.
  const std::string text(manifest->data.begin(), manifest->data.end());
  // Each part is looked for on its own, which leaves the order and the markup between the parts
  // free. Within a part the match is exact, including spaces and quotes.
  for (const char* part :
       {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
        "PerMonitorV2, PerMonitor, System</dpiAwareness>",
        ">true/pm</dpiAware>", "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace tessavel::testing_support
