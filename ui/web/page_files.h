// What the page generator writes beside the page: the single file's pieces (its pictures and its
// script inside it as data: URLs and text, its policy by the script's hash) and the web app
// manifest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessavel::web {

// Base64 (RFC 4648, with padding): "Man" gives "TWFu", "M" gives "TQ==".
std::string Base64(std::string_view bytes);
// The SHA-256 digest of `bytes`, its 32 bytes as they are. The program's own (FIPS 180-4, 50
// lines) on purpose, measured: the generator is standard C++ compiled for node, and no SHA-256 of
// Debian's links into WebAssembly; node's own would need JavaScript glue that this program has
// nowhere else, and its digests could no longer be checked in the native tests. It hashes the
// site's 110 KB within the generator's whole run of 0.2 s.
std::string Sha256(std::string_view bytes);
// "data:image/png;base64,..."
std::string DataUrl(std::string_view media_type, std::string_view bytes);
// The site's page asks for its WebAssembly from its head, its first script, so that the request
// leaves while the page is still read, and once: a preload of it is fetched again by WebKitGTK,
// whose preloads match only a no-cors fetch (which Chromium fetches twice). The script is
// `var Module={wasmFetch:fetch("tessavel.wasm")}`.
std::string EarlyFetchScript();
// The site's loader (emscripten's output) with its own request for the WebAssembly turned into
// the one that the page's head made; its own still where the page's script did not run (a host
// whose policy refuses it). None where the loader does not ask exactly once.
std::optional<std::string> LoaderTakingEarlyFetch(std::string_view loader);

// The site's Content-Security-Policy, which its page carries itself for a host that sends none:
// scripts, the WebAssembly, pictures and the manifest from the site alone, the head's one inline
// script and its one style sheet by their hashes.
std::string SitePolicy(std::string_view style_sheet);
// The single file's: its one inline script and its one style sheet allowed by their hashes, the
// compiling of WebAssembly and the data: URLs that hold its pictures and its WebAssembly, and
// nothing else.
std::string SingleFilePolicy(std::string_view script, std::string_view style_sheet);

// The web app manifest.
std::string Manifest();

}  // namespace tessavel::web
