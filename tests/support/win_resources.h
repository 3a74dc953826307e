// Readers of Windows resource data for the tests: compiled resource files (.res), version
// records and icon images, written from the file formats' documentation, independent of the
// tools that write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessavel::testing_support {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFileBytes(const std::string& path);

struct Resource {
  std::uint16_t type = 0;  // numbered types only
  std::uint16_t id = 0;    // numbered names only
  std::uint16_t language = 0;
  Bytes data;
};

// The resources of a .res file, in file order; nothing when the file is malformed.
std::optional<std::vector<Resource>> ReadResFile(const Bytes& file);

// One block of a version record: its key, its value (text decoded to UTF-8, or the raw bytes)
// and its child blocks in order.
struct VersionBlock {
  std::string key;
  bool is_text = false;
  std::string text;
  Bytes value;
  std::vector<VersionBlock> children;
};
std::optional<VersionBlock> ReadVersionRecord(const Bytes& data);

struct IconImage {
  int width = 0;
  int height = 0;  // of the picture, half the header's height
  int bits = 0;
  std::size_t bytes = 0;
  // Per pixel, top row first: the palette index, or -1 where the mask makes it transparent.
  std::vector<int> pixels;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
};
std::optional<IconImage> ReadIconImage(const Bytes& dib);

struct IconDirectoryEntry {
  int width = 0;
  int height = 0;
  int colours = 0;
  int bits = 0;
  std::uint32_t bytes = 0;
  std::uint32_t offset_or_id = 0;  // the image's offset in an .ico file, or its resource id
};
// An .ico file's directory (16-byte entries) or an icon group resource's (14-byte entries).
std::optional<std::vector<IconDirectoryEntry>> ReadIconDirectory(const Bytes& data, bool is_group);

}  // namespace tessavel::testing_support
