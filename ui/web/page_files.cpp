#include "page_files.h"

#include <array>
#include <cstdint>

#include "core/identity.h"
#include "services/catalogue.h"

namespace tessavel::web {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The loader's own request for the WebAssembly, as emscripten writes it, and the page's head's
// too: the one request, written once.
constexpr std::string_view kOwnFetch = "fetch(\"tessavel.wasm\")";
// Where the page's head keeps the answer to its request, in the Module object that the loader
// reads.
constexpr std::string_view kEarlyAnswer = "wasmFetch";

constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) {
  return (value >> bits) | (value << (32 - bits));
}

}  // namespace

std::string Base64(std::string_view bytes) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8;
    if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::string Sha256(std::string_view bytes) {
  std::array<std::uint32_t, 8> hash{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // The message, a 1 bit, zeros to 56 bytes of the last block, and its length in bits.
  std::string message(bytes);
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  message += static_cast<char>(0x80);
  while (message.size() % 64 != 56) message += '\0';
  for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((bits >> shift) & 0xff);

  for (std::size_t block = 0; block < message.size(); block += 64) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i)
      for (std::size_t b = 0; b < 4; ++b)
        w[i] = (w[i] << 8) | static_cast<std::uint8_t>(message[block + i * 4 + b]);
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 =
          RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 =
          RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = hash;
    for (std::size_t i = 0; i < 64; ++i) {
      const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
      const std::uint32_t choice = (e & f) ^ (~e & g);
      const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
      const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
      const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + s0 + majority;
    }
    const std::array<std::uint32_t, 8> added{a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i) hash[i] += added[i];
  }
  std::string digest;
  for (const std::uint32_t word : hash)
    for (int shift = 24; shift >= 0; shift -= 8)
      digest += static_cast<char>((word >> shift) & 0xff);
  return digest;
}

std::string DataUrl(std::string_view media_type, std::string_view bytes) {
  return "data:" + std::string(media_type) + ";base64," + Base64(bytes);
}

std::string EarlyFetchScript() {
  return "var Module={" + std::string(kEarlyAnswer) + ":" + std::string(kOwnFetch) + "}";
}

std::optional<std::string> LoaderTakingEarlyFetch(std::string_view loader) {
  const std::size_t at = loader.find(kOwnFetch);
  if (at == std::string_view::npos || loader.find(kOwnFetch, at + 1) != std::string_view::npos)
    return std::nullopt;
  return std::string(loader.substr(0, at)) + "(Module&&Module." + std::string(kEarlyAnswer) + "||" +
         std::string(kOwnFetch) + ")" + std::string(loader.substr(at + kOwnFetch.size()));
}

std::string SitePolicy(std::string_view style_sheet) {
  return "default-src 'self'; script-src 'self' 'sha256-" + Base64(Sha256(EarlyFetchScript())) +
         "' 'wasm-unsafe-eval'; style-src 'sha256-" + Base64(Sha256(style_sheet)) +
         "'; object-src 'none'; base-uri 'none'";
}

std::string SingleFilePolicy(std::string_view script, std::string_view style_sheet) {
  return "default-src 'none'; script-src 'sha256-" + Base64(Sha256(script)) +
         "' 'wasm-unsafe-eval'; style-src 'sha256-" + Base64(Sha256(style_sheet)) +
         "'; img-src data:; connect-src data:";
}

std::string Manifest() {
  const std::string name(kApplicationTitle);
  return "{\n  \"name\": \"" + name + "\",\n  \"short_name\": \"" + name +
         "\",\n  \"description\": \"" +
         std::string(CatalogueOf(Language::English).Say(Phrase::kDescription)) +
         "\","
         "\n  \"id\": \"./\",\n  \"start_url\": \".\",\n  \"scope\": \".\",\n  \"display\": "
         "\"standalone\","
         "\n  \"background_color\": \"#ffffff\",\n  \"theme_color\": \"#0000ff\","
         "\n  \"icons\": [\n"
         "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n"
         // The face on white, for launchers that cut icons to their own shape.
         "    {\"src\": \"icon-maskable-192.png\", \"sizes\": \"192x192\", \"type\": "
         "\"image/png\", \"purpose\": \"maskable\"},\n"
         "    {\"src\": \"icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": "
         "\"image/png\", \"purpose\": \"maskable\"}\n"
         "  ]\n}\n";
}

}  // namespace tessavel::web
