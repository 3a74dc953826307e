// Writes the web page from the windows' control tables, at build time:
//   page_generator site SITE_FOLDER
//     the site's index.html, drawn before any script arrives, and the web app manifest;
//   page_generator worker SITE_FOLDER WORKER_TEMPLATE
//     the site's service worker, sw.js, from its template: the site's files to keep offline, and
//     a cache named from their content, so that each build has a cache of its own;
//   page_generator single SITE_FOLDER SINGLE_SCRIPT OUTPUT_HTML
//     the same page in one file that opens from disk: its script inline (allowed by its hash in
//     the page's own policy), its pictures as data: URLs, no manifest and no preloads;
//   page_generator tables OUTPUT_JSON
//     the window tables as JSON, for the tests in the browsers (not part of the site).
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "html_layout.h"
#include "page_files.h"
#include "ui/tables_json.h"

namespace {

using tessavel::web::DataUrl;

bool Write(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

std::optional<std::string> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The face drawn for each common pixel ratio, so that it is shown pixel for pixel at each.
constexpr const char* kFaces[][2] = {{"face.png", "1x"},
                                     {"face-40.png", "1.25x"},
                                     {"face-48.png", "1.5x"},
                                     {"face-56.png", "1.75x"},
                                     {"face-64.png", "2x"}};

// The face's source set, each picture named by `name_of`.
template <typename NameOf>
std::string FaceSourceSet(NameOf name_of) {
  std::string set;
  for (const auto& [file, ratio] : kFaces) {
    if (!set.empty()) set += ", ";
    set += name_of(file) + " " + ratio;
  }
  return set;
}

int WriteSite(const std::string& site) {
  tessavel::web::PageLinks links;
  // Run as soon as it arrives: the program waits for the page itself, if need be.
  links.script = "<script src=\"tessavel.js\" async></script>\n";
  // The WebAssembly is asked for at once, beside the script rather than after it.
  links.head =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
      tessavel::web::SitePolicy(tessavel::web::PageStyleSheet()) +
      "\">\n"
      "<link rel=\"preload\" href=\"tessavel.wasm\" as=\"fetch\" type=\"application/wasm\" "
      "crossorigin>\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-32.png\" sizes=\"32x32\">\n"
      // Opaque, as a home screen wants it (the program icon's clear corners would turn black).
      "<link rel=\"apple-touch-icon\" href=\"icon-maskable-192.png\">\n";
  links.face_src = "face.png";
  links.face_srcset = FaceSourceSet([](const std::string& file) { return file; });
  const bool written = Write(site + "/index.html", tessavel::web::PageHtml(links)) &&
                       Write(site + "/manifest.webmanifest", tessavel::web::Manifest());
  if (!written) std::cerr << "page_generator: cannot write into " << site << "\n";
  return written ? 0 : 1;
}

// What the service worker keeps: the page and all that it loads (the icons for installing too).
constexpr const char* kSiteFiles[] = {"index.html",
                                      "manifest.webmanifest",
                                      "tessavel.js",
                                      "tessavel.wasm",
                                      "face.png",
                                      "face-40.png",
                                      "face-48.png",
                                      "face-56.png",
                                      "face-64.png",
                                      "icon-32.png",
                                      "icon-192.png",
                                      "icon-512.png",
                                      "icon-maskable-192.png",
                                      "icon-maskable-512.png"};

int WriteWorker(const std::string& site, const std::string& template_path) {
  const auto worker = Read(template_path);
  if (!worker) {
    std::cerr << "page_generator: cannot read " << template_path << "\n";
    return 1;
  }
  std::string contents;
  std::string files = "[\"./\"";
  for (const char* file : kSiteFiles) {
    const auto bytes = Read(site + "/" + file);
    if (!bytes) {
      std::cerr << "page_generator: cannot read " << site << "/" << file << "\n";
      return 1;
    }
    contents += tessavel::web::Sha256(*bytes);
    files += std::string(", \"") + file + "\"";
  }
  files += "]";
  // The cache's name: "tessavel-" and the first 16 characters of the files' digest.
  std::string name =
      "tessavel-" + tessavel::web::Base64(tessavel::web::Sha256(contents)).substr(0, 16);
  for (char& c : name)
    if (c == '/' || c == '+') c = '-';
  std::string text = *worker;
  const auto put = [&](std::string_view mark, const std::string& value) {
    const auto at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
    return at != std::string::npos;
  };
  if (!put("__CACHE__", name) || !put("__FILES__", files)) {
    std::cerr << "page_generator: " << template_path
              << " has no place for the cache or the files\n";
    return 1;
  }
  if (!Write(site + "/sw.js", text)) {
    std::cerr << "page_generator: cannot write " << site << "/sw.js\n";
    return 1;
  }
  return 0;
}

int WriteSingleFile(const std::string& site, const std::string& script_path,
                    const std::string& output) {
  const auto script = Read(script_path);
  if (!script) {
    std::cerr << "page_generator: cannot read " << script_path << "\n";
    return 1;
  }
  // A script element ends at the first "</script": the compiler's output never holds one.
  std::string lower(*script);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("</script") != std::string::npos) {
    std::cerr << "page_generator: the script holds </script\n";
    return 1;
  }
  bool pictures_read = true;
  const auto picture = [&](const std::string& file) {
    const auto bytes = Read(site + "/" + file);
    if (!bytes) pictures_read = false;
    return DataUrl("image/png", bytes.value_or(""));
  };
  tessavel::web::PageLinks links;
  links.head = "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
               tessavel::web::SingleFilePolicy(*script, tessavel::web::PageStyleSheet()) +
               "\">\n<link rel=\"icon\" href=\"" + picture("icon-32.png") + "\" sizes=\"32x32\">\n";
  // At the end of the body, where the page that it fills in is already there.
  links.body_end = "<script>" + *script + "</script>\n";
  links.face_src = picture("face.png");
  links.face_srcset = FaceSourceSet(picture);
  if (!pictures_read) {
    std::cerr << "page_generator: cannot read the pictures in " << site << "\n";
    return 1;
  }
  if (!Write(output, tessavel::web::PageHtml(links))) {
    std::cerr << "page_generator: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "site" && argc == 3) return WriteSite(argv[2]);
  if (mode == "worker" && argc == 4) return WriteWorker(argv[2], argv[3]);
  if (mode == "single" && argc == 5) return WriteSingleFile(argv[2], argv[3], argv[4]);
  if (mode == "tables" && argc == 3) return Write(argv[2], tessavel::TablesJson()) ? 0 : 1;
  std::cerr << "usage: page_generator site SITE_FOLDER\n"
               "       page_generator worker SITE_FOLDER WORKER_TEMPLATE\n"
               "       page_generator single SITE_FOLDER SINGLE_SCRIPT OUTPUT_HTML\n"
               "       page_generator tables OUTPUT_JSON\n";
  return 2;
}
