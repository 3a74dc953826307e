#include "tables_json.h"

#include <cstdio>
#include <string_view>

#include "credit_line.h"
#include "layout_queries.h"
#include "services/catalogue.h"

namespace tessavel {
namespace {

// Bytes are compared as unsigned: where char is signed, those of a UTF-8 letter such as é would be
// negative, thus below 0x20, and be escaped one by one. As it is, they pass through unchanged.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string_view KindName(layout::ControlKind kind) {
  switch (kind) {
    case layout::ControlKind::PushButton:
      return "button";
    case layout::ControlKind::TextBox:
      return "textbox";
    case layout::ControlKind::Label:
      return "label";
    case layout::ControlKind::PictureBox:
      break;
  }
  return "picture";
}

// What a screen reader calls the control once its window has loaded.
std::string AccessibleName(const layout::Window& window, const layout::Control& control) {
  if (control.kind == layout::ControlKind::PictureBox)
    return std::string(CatalogueOf(Language::English).Say(Phrase::kFaceDescription));
  if (control.kind == layout::ControlKind::TextBox)
    for (const layout::Control& label : window.controls)
      if (label.further.labels == control.name) return std::string(label.caption);
  if (control.further.credit) return CreditLineWithSign(control.caption);
  return std::string(control.caption);
}

std::string WindowJson(const layout::Window& window) {
  std::string json =
      "{\"name\": " + Quoted(window.name) + ", \"caption\": " + Quoted(window.caption) +
      ", \"clientWidth\": " + std::to_string(window.client_width / layout::kTwipsPerPixel) +
      ", \"controls\": [";
  bool first = true;
  for (const layout::Control* control : layout::ReadingOrder(window)) {
    // The separator goes before each entry but the first, so an empty table still gives a valid
    // list.
    json += first ? "" : ", ";
    first = false;
    json += "{\"name\": " + Quoted(control->name) +
            ", \"kind\": " + Quoted(KindName(control->kind)) +
            ", \"caption\": " + Quoted(control->caption) +
            ", \"accessibleName\": " + Quoted(AccessibleName(window, *control)) +
            ", \"labels\": " + Quoted(control->further.labels) +
            ", \"live\": " + (control->further.live ? "true" : "false") +
            ", \"credit\": " + (control->further.credit ? "true" : "false") +
            ", \"selectable\": " + (control->further.selectable ? "true" : "false") + "}";
  }
  json += "], \"tabOrder\": [";
  first = true;
  for (const layout::Control* control : layout::TabOrder(window)) {
    json += (first ? "" : ", ") + Quoted(control->name);
    first = false;
  }
  return json + "]}";
}

}  // namespace

std::string TablesJson() {
  std::string json = "{\"main\": " + WindowJson(layout::kMainWindow) +
                     ",\n \"about\": " + WindowJson(layout::kAboutWindow) + ",\n \"boxes\": [";
  bool first = true;
  for (const BoxFacts& box : kBoxTable) {
    json += first ? "" : ", ";
    first = false;
    // This caption is the spoken name, so a labelled box gives its label's caption, not its own.
    json += "{\"control\": " + Quoted(box.control) + ", \"parameter\": " + Quoted(box.parameter) +
            ", \"saidAs\": " + Quoted(box.said_as) + ", \"caption\": " +
            Quoted(AccessibleName(layout::kMainWindow, layout::BoxControl(box.box))) + "}";
  }
  return json + "]}\n";
}

}  // namespace tessavel
