#include "dom.h"

#include <emscripten.h>

#include <cstdlib>

extern "C" {
// dom_library.js
char* tessavel_js_value(const char* id, int id_length);
void tessavel_js_set_value(const char* id, int id_length, const char* text, int length);
void tessavel_js_edit_value(const char* id, int id_length, const char* text, int length);
void tessavel_js_set_text(const char* id, int id_length, const char* text, int length);
void tessavel_js_set_style(const char* id, int id_length, const char* name, int name_length,
                           const char* value, int length);
void tessavel_js_set_attribute(const char* id, int id_length, const char* name, int name_length,
                               const char* value, int length);
void tessavel_js_set_hidden(const char* id, int id_length, int hidden);
double tessavel_js_text_width(const char* text, int length, const char* font, int font_length);
void tessavel_js_scroll_to_start(const char* id, int id_length);
void tessavel_js_focus(const char* id, int id_length, int select);
void tessavel_js_select_contents(const char* id, int id_length);
int tessavel_js_focus_within(const char* id, int id_length);
int tessavel_js_dialog_open(const char* id, int id_length);
void tessavel_js_show_dialog(const char* id, int id_length, int modal);
void tessavel_js_close_dialog(const char* id, int id_length);
void tessavel_js_measure(const char* id, int id_length, double* values);
void tessavel_js_beep(double hertz, double seconds);
void tessavel_js_close_window(int handle);
void tessavel_js_reload();
char* tessavel_js_query();
char* tessavel_js_date_pattern();
char* tessavel_js_territory();
void tessavel_js_replace_query(const char* query, int length);
void tessavel_js_listen(const char* id, int id_length, const char* type, int type_length,
                        int handle, int capture);
void tessavel_js_register_worker(const char* url, int length);
void tessavel_js_mark_ready();
int tessavel_js_document_parsed();
}

namespace tessavel::web::dom {
namespace {

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

// A text that JavaScript allocated, taken over and freed.
std::string Taken(char* memory) {
  std::string text(memory ? memory : "");
  std::free(memory);
  return text;
}

EventHandler event_handler = nullptr;

}  // namespace

std::string Value(std::string_view id) {
  return Taken(tessavel_js_value(id.data(), Length(id)));
}

void SetValue(std::string_view id, std::string_view text) {
  tessavel_js_set_value(id.data(), Length(id), text.data(), Length(text));
}

void EditValue(std::string_view id, std::string_view text) {
  tessavel_js_edit_value(id.data(), Length(id), text.data(), Length(text));
}

void SetText(std::string_view id, std::string_view text) {
  tessavel_js_set_text(id.data(), Length(id), text.data(), Length(text));
}

void SetStyle(std::string_view id, std::string_view property, std::string_view value) {
  tessavel_js_set_style(id.data(), Length(id), property.data(), Length(property), value.data(),
                        Length(value));
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
  tessavel_js_set_attribute(id.data(), Length(id), name.data(), Length(name), value.data(),
                            Length(value));
}

void SetHidden(std::string_view id, bool hidden) {
  tessavel_js_set_hidden(id.data(), Length(id), hidden ? 1 : 0);
}

double TextWidth(std::string_view text, std::string_view css_font) {
  return tessavel_js_text_width(text.data(), Length(text), css_font.data(), Length(css_font));
}

void ScrollToStart(std::string_view id) {
  tessavel_js_scroll_to_start(id.data(), Length(id));
}

void Focus(std::string_view id, bool select) {
  tessavel_js_focus(id.data(), Length(id), select ? 1 : 0);
}

void SelectContents(std::string_view id) {
  tessavel_js_select_contents(id.data(), Length(id));
}

bool FocusWithin(std::string_view id) {
  return tessavel_js_focus_within(id.data(), Length(id)) != 0;
}

bool DialogOpen(std::string_view id) {
  return tessavel_js_dialog_open(id.data(), Length(id)) != 0;
}

void ShowDialog(std::string_view id, bool modal) {
  tessavel_js_show_dialog(id.data(), Length(id), modal ? 1 : 0);
}

void CloseDialog(std::string_view id) {
  tessavel_js_close_dialog(id.data(), Length(id));
}

Geometry Measure(std::string_view id) {
  double values[5] = {};
  tessavel_js_measure(id.data(), Length(id), values);
  return {values[0], values[1], values[2], values[3], values[4]};
}

void Beep(double hertz, double seconds) {
  tessavel_js_beep(hertz, seconds);
}

void CloseWindow(int refused) {
  tessavel_js_close_window(refused);
}

void Reload() {
  tessavel_js_reload();
}

std::string DatePattern() {
  return Taken(tessavel_js_date_pattern());
}

std::string Territory() {
  return Taken(tessavel_js_territory());
}

std::string Query() {
  return Taken(tessavel_js_query());
}

void ReplaceQuery(std::string_view query) {
  tessavel_js_replace_query(query.data(), Length(query));
}

void RegisterWorker(std::string_view url) {
  tessavel_js_register_worker(url.data(), Length(url));
}

bool DocumentParsed() {
  return tessavel_js_document_parsed() != 0;
}

void MarkReady() {
  tessavel_js_mark_ready();
}

void SetEventHandler(EventHandler handler) {
  event_handler = handler;
}

void Listen(std::string_view id, std::string_view type, int handle, bool capture) {
  tessavel_js_listen(id.data(), Length(id), type.data(), Length(type), handle, capture ? 1 : 0);
}

}  // namespace tessavel::web::dom

// Every event that the page hands over, with the handle of its listener.
extern "C" EMSCRIPTEN_KEEPALIVE int tessavel_event(int handle, const char* key, const char* target,
                                                   int command) {
  namespace dom = tessavel::web::dom;
  if (!dom::event_handler) return 0;
  return dom::event_handler(handle, dom::Event{key ? key : "", target ? target : "", command != 0})
             ? 1
             : 0;
}
