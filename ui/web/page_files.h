// What the page generator writes beside the page: the single file's pieces (its pictures and its
// script inside it as data: URLs and text, its policy by the script's hash) and the web app
// manifest.
#pragma once

#include <string>
#include <string_view>

namespace tessavel::web {

// Base64 (RFC 4648, with padding): "Man" gives "TWFu", "M" gives "TQ==".
std::string Base64(std::string_view bytes);
// The SHA-256 digest of `bytes`, its 32 bytes as they are.
std::string Sha256(std::string_view bytes);
// "data:image/png;base64,..."
std::string DataUrl(std::string_view media_type, std::string_view bytes);
// The single file's Content-Security-Policy: its one inline script allowed by its hash, the
// compiling of WebAssembly, the page's own styles and the data: URLs that hold its pictures and
// its WebAssembly, and nothing else.
std::string SingleFilePolicy(std::string_view script);

// The web app manifest.
std::string Manifest();

}  // namespace tessavel::web
