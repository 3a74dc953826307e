// Writes the web page's static parts from the windows' control tables, at build time: the page
// (index.html), drawn before any script arrives, and the web app manifest.
// Usage: page_generator SITE_FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "core/identity.h"
#include "html_layout.h"
#include "ui/layout.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

std::string Manifest() {
  const std::string name(tessavel::kApplicationTitle);
  return "{\n  \"name\": \"" + name + "\",\n  \"short_name\": \"" + name +
         "\",\n  \"description\": \"Days between two dates, or the date a number of days away\","
         "\n  \"start_url\": \".\",\n  \"scope\": \".\",\n  \"display\": \"standalone\","
         "\n  \"background_color\": \"#ffffff\",\n  \"theme_color\": \"#0000ff\","
         "\n  \"icons\": [\n"
         "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
         "  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: page_generator SITE_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  tessavel::web::PageLinks links;
  links.script = "<script src=\"tessavel.js\" defer></script>\n";
  // The WebAssembly is asked for at once, beside the script rather than after it.
  links.head =
      "<link rel=\"preload\" href=\"tessavel.wasm\" as=\"fetch\" type=\"application/wasm\" "
      "crossorigin>\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-32.png\" sizes=\"32x32\">\n"
      "<link rel=\"apple-touch-icon\" href=\"icon-192.png\">\n";
  links.face_src = "face.png";
  links.face_srcset =
      "face.png 1x, face-40.png 1.25x, face-48.png 1.5x, face-56.png 1.75x, face-64.png 2x";
  const bool written = Write(folder + "/index.html", tessavel::web::PageHtml(links)) &&
                       Write(folder + "/manifest.webmanifest", Manifest());
  if (!written) std::cerr << "page_generator: cannot write into " << folder << "\n";
  return written ? 0 : 1;
}
