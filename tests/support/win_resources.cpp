#include "win_resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tessavel::testing_support {
namespace {

// Reads little-endian values from a byte range, failing softly past its end.
class Cursor {
 public:
  Cursor(const Bytes& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), at_(begin), end_(end) {}

  bool Ok() const { return ok_; }
  std::size_t At() const { return at_; }
  std::size_t End() const { return end_; }
  void Seek(std::size_t at) {
    if (at > end_) ok_ = false;
    at_ = at > end_ ? end_ : at;
  }
  // Padding to the next 4-byte boundary; a block's length leaves out its own last padding.
  void AlignTo4(std::size_t base) { at_ = std::min(base + (at_ - base + 3) / 4 * 4, end_); }

  std::uint32_t Read(int size) {
    if (at_ + static_cast<std::size_t>(size) > end_) {
      ok_ = false;
      return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
      value |= static_cast<std::uint32_t>(bytes_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
    at_ += static_cast<std::size_t>(size);
    return value;
  }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Read(2)); }
  std::uint32_t Dword() { return Read(4); }

  // A NUL-terminated UTF-16 string, as UTF-8 (the tests' texts are within the BMP).
  std::string WideString() {
    std::string out;
    for (std::uint16_t unit = Word(); ok_ && unit != 0; unit = Word()) AppendUtf8(out, unit);
    return out;
  }

  static void AppendUtf8(std::string& out, std::uint16_t unit) {
    if (unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (unit < 0x800) {
      out += static_cast<char>(0xC0 | (unit >> 6));
      out += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (unit >> 12));
      out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }

 private:
  const Bytes& bytes_;
  std::size_t at_;
  std::size_t end_;
  bool ok_ = true;
};

// A resource's type or name: a number (0xFFFF then the number) or a string.
std::optional<std::uint16_t> NumberedName(Cursor& cursor) {
  if (cursor.Word() == 0xFFFF) return cursor.Word();
  cursor.Seek(cursor.At() - 2);
  cursor.WideString();
  return std::uint16_t{0};
}

std::optional<VersionBlock> ReadBlock(const Bytes& data, std::size_t begin, std::size_t limit) {
  Cursor cursor(data, begin, limit);
  const std::size_t length = cursor.Word();
  const std::size_t value_length = cursor.Word();
  const std::uint16_t type = cursor.Word();
  if (!cursor.Ok() || length < 6 || begin + length > limit) return std::nullopt;
  Cursor block(data, begin + 6, begin + length);
  VersionBlock out;
  out.key = block.WideString();
  block.AlignTo4(begin);
  out.is_text = type == 1;
  if (out.is_text) {
    const std::size_t value_end = block.At() + value_length * 2;
    while (block.Ok() && block.At() < value_end) {
      const std::uint16_t unit = block.Word();
      if (unit == 0) break;
      Cursor::AppendUtf8(out.text, unit);
    }
    block.Seek(value_end);
  } else {
    for (std::size_t i = 0; i < value_length && block.Ok(); ++i)
      out.value.push_back(static_cast<std::uint8_t>(block.Read(1)));
  }
  block.AlignTo4(begin);
  while (block.Ok() && block.At() + 6 <= block.End()) {
    auto child = ReadBlock(data, block.At(), begin + length);
    if (!child) return std::nullopt;
    const std::size_t child_length =
        static_cast<std::size_t>(data[block.At()] | (data[block.At() + 1] << 8));
    out.children.push_back(std::move(*child));
    block.Seek(block.At() + child_length);
    block.AlignTo4(begin);
  }
  if (!block.Ok()) return std::nullopt;
  return out;
}

}  // namespace

Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<Resource>> ReadResFile(const Bytes& file) {
  std::vector<Resource> resources;
  Cursor cursor(file, 0, file.size());
  while (cursor.Ok() && cursor.At() < file.size()) {
    const std::size_t start = cursor.At();
    const std::uint32_t data_size = cursor.Dword();
    const std::uint32_t header_size = cursor.Dword();
    Resource resource;
    const auto type = NumberedName(cursor);
    const auto id = NumberedName(cursor);
    cursor.AlignTo4(start);
    cursor.Dword();  // data version
    cursor.Word();   // memory flags
    resource.language = cursor.Word();
    if (!cursor.Ok() || !type || !id) return std::nullopt;
    resource.type = *type;
    resource.id = *id;
    const std::size_t data_start = start + header_size;
    if (data_start + data_size > file.size()) return std::nullopt;
    resource.data.assign(file.begin() + static_cast<std::ptrdiff_t>(data_start),
                         file.begin() + static_cast<std::ptrdiff_t>(data_start + data_size));
    // The file opens with an empty entry that only marks it as a 32-bit resource file.
    if (!(data_size == 0 && resource.type == 0)) resources.push_back(std::move(resource));
    cursor.Seek(data_start + data_size);
    cursor.AlignTo4(0);
  }
  if (!cursor.Ok()) return std::nullopt;
  return resources;
}

std::optional<VersionBlock> ReadVersionRecord(const Bytes& data) {
  return ReadBlock(data, 0, data.size());
}

std::optional<IconImage> ReadIconImage(const Bytes& dib) {
  Cursor cursor(dib, 0, dib.size());
  if (cursor.Dword() != 40) return std::nullopt;
  IconImage image;
  image.width = static_cast<int>(cursor.Dword());
  image.height = static_cast<int>(cursor.Dword()) / 2;
  cursor.Word();  // planes
  image.bits = cursor.Word();
  cursor.Seek(40);
  image.bytes = dib.size();
  if (image.bits != 1 && image.bits != 4) return std::nullopt;
  for (int i = 0; i < (1 << image.bits); ++i) {
    // RGBQUAD is blue, green, red, 0: read little-endian, that is 0x00RRGGBB.
    image.palette.push_back(cursor.Dword() & 0xFFFFFFu);
  }
  const std::size_t colour_start = cursor.At();
  const std::size_t colour_stride =
      (static_cast<std::size_t>(image.width * image.bits) + 31) / 32 * 4;
  const std::size_t mask_stride = (static_cast<std::size_t>(image.width) + 31) / 32 * 4;
  const std::size_t mask_start =
      colour_start + colour_stride * static_cast<std::size_t>(image.height);
  if (mask_start + mask_stride * static_cast<std::size_t>(image.height) != dib.size())
    return std::nullopt;
  for (int y = 0; y < image.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(image.height - 1 - y);  // bottom-up
    for (int x = 0; x < image.width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x * image.bits);
      const std::uint8_t byte = dib[colour_start + row * colour_stride + bit / 8];
      const int index =
          (byte >> (8 - static_cast<std::size_t>(image.bits) - bit % 8)) & ((1 << image.bits) - 1);
      const bool transparent =
          (dib[mask_start + row * mask_stride + static_cast<std::size_t>(x) / 8] >> (7 - x % 8)) &
          1;
      image.pixels.push_back(transparent ? -1 : index);
    }
  }
  return image;
}

std::optional<std::vector<IconDirectoryEntry>> ReadIconDirectory(const Bytes& data, bool is_group) {
  Cursor cursor(data, 0, data.size());
  if (cursor.Word() != 0 || cursor.Word() != 1) return std::nullopt;
  const int count = cursor.Word();
  std::vector<IconDirectoryEntry> entries;
  for (int i = 0; i < count; ++i) {
    IconDirectoryEntry entry;
    entry.width = static_cast<int>(cursor.Read(1));
    entry.height = static_cast<int>(cursor.Read(1));
    entry.colours = static_cast<int>(cursor.Read(1));
    cursor.Read(1);  // reserved
    cursor.Word();   // planes
    entry.bits = cursor.Word();
    entry.bytes = cursor.Dword();
    entry.offset_or_id = is_group ? cursor.Word() : cursor.Dword();
    entries.push_back(entry);
  }
  if (!cursor.Ok()) return std::nullopt;
  return entries;
}

}  // namespace tessavel::testing_support
