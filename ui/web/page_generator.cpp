// Writes the web page from the windows' control tables, at build time. SITE_FILES is the list of
// the site's files (site_files.txt), which the build reads too.
//   page_generator site SITE_FOLDER SITE_FILES
//     the site's index.html, drawn before any script arrives, and the web app manifest;
//   page_generator worker SITE_FOLDER SITE_FILES WORKER_TEMPLATE
//     the site's service worker, sw.js, from its template: the site's files to keep offline, and
//     a cache named from their content, so that each build has a cache of its own;
//   page_generator single SITE_FOLDER SITE_FILES SINGLE_SCRIPT OUTPUT_HTML
//     the same page in one file that opens from disk: its script inline (allowed by its hash in
//     the page's own policy), its pictures as data: URLs, its WebAssembly inside its script;
//   page_generator headers SITE_FOLDER SITE_FILES OUTPUT
//     a sample of the headers that the site expects of its host, in the _headers form that
//     static hosts read (not part of the site): its policy and nosniff for every file, the page,
//     the manifest and the service worker asked for afresh each time (the worker keeps the site
//     offline and knows when it is new), the rest kept for a day;
//   page_generator loader SITE_SCRIPT
//     the site's script, as the compiler wrote it, made to take the WebAssembly that the page's
//     head has already asked for (written again in place);
//   page_generator tables OUTPUT_JSON
//     the window tables as JSON, for the tests in the browsers (not part of the site).
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// A file of the site, as site_files.txt lists it.
struct SiteFile {
  std::string name;    // on the site
  std::string source;  // "page", "program", or the picture that it is a copy of
  std::string ratio;   // the face's pictures: the pixel ratio it is drawn for ("1.25x")
};

// The site's files; none where the list cannot be read or holds no file.
std::optional<std::vector<SiteFile>> ReadSiteFiles(const std::string& path) {
  const auto text = Read(path);
  if (!text) return std::nullopt;
  std::vector<SiteFile> files;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    SiteFile file;
    words >> file.name >> file.source >> file.ratio;
    if (!file.name.empty()) files.push_back(file);
  }
  if (files.empty()) return std::nullopt;
  return files;
}

// The face drawn for each common pixel ratio, so that it is shown pixel for pixel at each: its
// source set, each picture named by `name_of`.
template <typename NameOf>
std::string FaceSourceSet(const std::vector<SiteFile>& files, NameOf name_of) {
  std::string set;
  for (const SiteFile& file : files) {
    if (file.ratio.empty()) continue;
    if (!set.empty()) set += ", ";
    set += name_of(file.name) + " " + file.ratio;
  }
  return set;
}

// The face at 1x, the picture for a browser that takes no source set.
std::string FaceAtOne(const std::vector<SiteFile>& files) {
  for (const SiteFile& file : files)
    if (file.ratio == "1x") return file.name;
  return {};
}

int WriteSite(const std::string& site, const std::vector<SiteFile>& files) {
  tessavel::web::PageLinks links;
  // Run as soon as it arrives: the program waits for the page itself, if need be.
  links.script = "<script src=\"tessavel.js\" async></script>\n";
  // The WebAssembly is asked for at once, beside the script rather than after it.
  links.head =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
      tessavel::web::SitePolicy(tessavel::web::PageStyleSheet()) + "\">\n<script>" +
      tessavel::web::EarlyFetchScript() +
      "</script>\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-32.png\" sizes=\"32x32\">\n"
      // Opaque, as a home screen wants it (the program icon's clear corners would turn black).
      "<link rel=\"apple-touch-icon\" href=\"icon-maskable-192.png\">\n";
  links.face_src = FaceAtOne(files);
  links.face_srcset = FaceSourceSet(files, [](const std::string& file) { return file; });
  const bool written = Write(site + "/index.html", tessavel::web::PageHtml(links)) &&
                       Write(site + "/manifest.webmanifest", tessavel::web::Manifest());
  if (!written) std::cerr << "page_generator: cannot write into " << site << "\n";
  return written ? 0 : 1;
}

// The service worker keeps every file of the site: the page and all that it loads (the icons for
// installing too).
int WriteWorker(const std::string& site, const std::vector<SiteFile>& site_files,
                const std::string& template_path) {
  const auto worker = Read(template_path);
  if (!worker) {
    std::cerr << "page_generator: cannot read " << template_path << "\n";
    return 1;
  }
  std::string contents;
  std::string files = "[\"./\"";
  for (const SiteFile& file : site_files) {
    const auto bytes = Read(site + "/" + file.name);
    if (!bytes) {
      std::cerr << "page_generator: cannot read " << site << "/" << file.name << "\n";
      return 1;
    }
    contents += tessavel::web::Sha256(*bytes);
    files += ", \"" + file.name + "\"";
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

int WriteHeaders(const std::vector<SiteFile>& files, const std::string& output) {
  std::string text =
      "# The headers that Tessavel's site expects of a static host, in the _headers form that\n"
      "# Netlify and Cloudflare Pages read; on another host, the same in its own form.\n"
      "/*\n  Content-Security-Policy: " +
      tessavel::web::SitePolicy(tessavel::web::PageStyleSheet()) +
      "\n  X-Content-Type-Options: nosniff\n";
  // Asked for afresh each time: the page, what it is named by, and the worker that keeps the
  // rest offline and knows when the site is new.
  std::vector<std::string> fresh{"/", "/sw.js"};
  std::vector<std::string> kept;
  for (const SiteFile& file : files)
    (file.source == "page" ? fresh : kept).push_back("/" + file.name);
  for (const std::string& path : fresh) text += path + "\n  Cache-Control: no-cache\n";
  for (const std::string& path : kept) text += path + "\n  Cache-Control: public, max-age=86400\n";
  if (!Write(output, text)) {
    std::cerr << "page_generator: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

int WriteSingleFile(const std::string& site, const std::vector<SiteFile>& files,
                    const std::string& script_path, const std::string& output) {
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
  // At the end of the body, where the page that it fills in is already there. The minimal runtime
  // puts the WebAssembly that it carries into a Module object that the page gives it.
  const std::string inline_script = "var Module={};" + *script;
  bool pictures_read = true;
  const auto picture = [&](const std::string& file) {
    const auto bytes = Read(site + "/" + file);
    if (!bytes) pictures_read = false;
    return DataUrl("image/png", bytes.value_or(""));
  };
  tessavel::web::PageLinks links;
  links.head = "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
               tessavel::web::SingleFilePolicy(inline_script, tessavel::web::PageStyleSheet()) +
               "\">\n<link rel=\"icon\" href=\"" + picture("icon-32.png") + "\" sizes=\"32x32\">\n";
  links.body_end = "<script>" + inline_script + "</script>\n";
  links.face_src = picture(FaceAtOne(files));
  links.face_srcset = FaceSourceSet(files, picture);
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

int WriteLoader(const std::string& script_path) {
  const auto script = Read(script_path);
  if (!script) {
    std::cerr << "page_generator: cannot read " << script_path << "\n";
    return 1;
  }
  const auto taking = tessavel::web::LoaderTakingEarlyFetch(*script);
  if (!taking) {
    std::cerr << "page_generator: " << script_path << " is not a loader that asks once for "
              << "tessavel.wasm\n";
    return 1;
  }
  if (!Write(script_path, *taking)) {
    std::cerr << "page_generator: cannot write " << script_path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "tables" && argc == 3) return Write(argv[2], tessavel::TablesJson()) ? 0 : 1;
  if (mode == "loader" && argc == 3) return WriteLoader(argv[2]);
  const int needed = mode == "site"      ? 4
                     : mode == "headers" ? 5
                     : mode == "worker"  ? 5
                     : mode == "single"  ? 6
                                         : 0;
  if (needed == 0 || argc != needed) {
    std::cerr << "usage: page_generator site SITE_FOLDER SITE_FILES\n"
                 "       page_generator worker SITE_FOLDER SITE_FILES WORKER_TEMPLATE\n"
                 "       page_generator single SITE_FOLDER SITE_FILES SINGLE_SCRIPT OUTPUT_HTML\n"
                 "       page_generator headers SITE_FOLDER SITE_FILES OUTPUT\n"
                 "       page_generator loader SITE_SCRIPT\n"
                 "       page_generator tables OUTPUT_JSON\n";
    return 2;
  }
  const auto files = ReadSiteFiles(argv[3]);
  if (!files) {
    std::cerr << "page_generator: cannot read the site's files from " << argv[3] << "\n";
    return 1;
  }
  if (mode == "site") return WriteSite(argv[2], *files);
  if (mode == "worker") return WriteWorker(argv[2], *files, argv[4]);
  if (mode == "headers") return WriteHeaders(*files, argv[4]);
  return WriteSingleFile(argv[2], *files, argv[4], argv[5]);
}
