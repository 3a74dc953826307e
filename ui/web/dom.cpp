#include "dom.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, tessavel_js_value, (const char* id, int id_length), {
  const box = document.getElementById(UTF8ToString(id, id_length));
  const text = box ? box.value : "";
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

EM_JS(void, tessavel_js_set_value, (const char* id, int id_length, const char* text, int length), {
  document.getElementById(UTF8ToString(id, id_length)).value = UTF8ToString(text, length);
});

EM_JS(double, tessavel_js_text_width, (const char* text, int length, const char* font,
                                       int font_length), {
  const context = (Module.measure = Module.measure || document.createElement("canvas").getContext("2d"));
  context.font = UTF8ToString(font, font_length);
  return context.measureText(UTF8ToString(text, length)).width;
});

EM_JS(void, tessavel_js_set_font_size, (const char* id, int id_length, const char* size,
                                       int size_length), {
  document.getElementById(UTF8ToString(id, id_length)).style.fontSize =
      UTF8ToString(size, size_length);
});

EM_JS(void, tessavel_js_describe, (const char* id, int id_length, const char* words, int length), {
  const name = UTF8ToString(id, id_length);
  const text = UTF8ToString(words, length);
  const box = document.getElementById(name);
  if (text) box.title = text; else box.removeAttribute("title");
  document.getElementById(name + "-words").textContent = text;
});

EM_JS(void, tessavel_js_text, (const char* id, int id_length, const char* text, int length), {
  document.getElementById(UTF8ToString(id, id_length)).textContent = UTF8ToString(text, length);
});

EM_JS(void, tessavel_js_focus_and_select, (const char* id, int id_length), {
  const box = document.getElementById(UTF8ToString(id, id_length));
  box.focus();
  box.select();
});

EM_JS(void, tessavel_js_show_message, (const char* title, int title_length, const char* text,
                                       int length, int exclamation), {
  const dialog = document.getElementById("message");
  // Once the message is dismissed, typing goes where it went before.
  dialog.returnFocus = document.activeElement;
  document.getElementById("message-caption").textContent = UTF8ToString(title, title_length);
  document.getElementById("message-text").textContent = UTF8ToString(text, length);
  document.getElementById("message-icon").hidden = !exclamation;
  dialog.showModal();
  document.getElementById("message-ok").focus();
});

EM_JS(void, tessavel_js_beep, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  const audio = (Module.audio = Module.audio || new Context());
  const tone = audio.createOscillator();
  const volume = audio.createGain();
  tone.frequency.value = 880;
  volume.gain.setValueAtTime(0.15, audio.currentTime);
  volume.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + 0.15);
  tone.connect(volume).connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + 0.15);
});

EM_JS(void, tessavel_js_show_about, (), {
  const about = document.getElementById("About");
  if (about.open) {
    // In front of the main window again, with the focus where it was.
    (about.lastFocus && about.contains(about.lastFocus) ? about.lastFocus
                                                        : document.getElementById("About-Command1")).focus();
    about.style.zIndex = String((Module.front = (Module.front || 1) + 1));
    return;
  }
  about.show();
  document.getElementById("About-Command1").focus();
});

EM_JS(void, tessavel_js_measure_about, (double* values), {
  const about = document.getElementById("About").getBoundingClientRect();
  const sizes = [document.documentElement.clientWidth, document.documentElement.clientHeight,
                 about.width, about.height, window.devicePixelRatio || 1];
  for (let i = 0; i < sizes.length; ++i) HEAPF64[(values >> 3) + i] = sizes[i];
});

EM_JS(void, tessavel_js_move_about, (double left, double top), {
  const about = document.getElementById("About");
  about.style.left = left + "px";
  about.style.top = top + "px";
});

EM_JS(int, tessavel_js_about_is_open, (), {
  return document.getElementById("About").open ? 1 : 0;
});

EM_JS(void, tessavel_js_end, (), {
  window.close();
  // A tab that the page did not open cannot be closed by it: say that the program has ended, as a
  // closed window would, and offer to start again.
  setTimeout(() => {
    if (window.closed) return;
    for (const dialog of document.querySelectorAll("dialog")) if (dialog.open) dialog.close();
    document.querySelector(".desk").hidden = true;
    document.getElementById("ended").hidden = false;
    document.getElementById("start-again").focus();
  }, 0);
});

EM_JS(void, tessavel_js_wire, (), {
  const byId = (id) => document.getElementById(id);
  for (const id of ["txtFromDate", "txtToDate", "txtSpan"]) {
    const box = byId(id);
    box.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        _tessavel_calculate();
      }
    });
    box.addEventListener("input", () => _tessavel_typed(id === "txtFromDate" ? 0 : id === "txtToDate" ? 1 : 2));
  }
  byId("btnCalculate").addEventListener("click", () => _tessavel_calculate());
  byId("btnExit").addEventListener("click", () => _tessavel_exit());
  byId("btnAbout").addEventListener("click", () => _tessavel_about());
  const about = byId("About");
  byId("About-Command1").addEventListener("click", () => about.close());
  about.addEventListener("focusin", (event) => { about.lastFocus = event.target; });
  window.addEventListener("resize", () => { if (about.open) _tessavel_centre_about(); });
  // Enter anywhere in About closes it, as its default button OK does.
  about.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target.tagName !== "BUTTON") {
      event.preventDefault();
      about.close();
    }
  });
  about.addEventListener("close", () => {
    if (about.contains(document.activeElement) || document.activeElement === document.body)
      byId("btnAbout").focus();
  });
  const message = byId("message");
  byId("message-ok").addEventListener("click", () => message.close());
  message.addEventListener("close", () => {
    const back = message.returnFocus;
    if (back && back.isConnected) back.focus();
  });
  // Escape does nothing: no window has a cancel button.
  for (const dialog of [about, message])
    dialog.addEventListener("cancel", (event) => event.preventDefault());
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape") event.preventDefault();
  }, true);
  byId("start-again").addEventListener("click", () => location.reload());
});

EM_JS(void, tessavel_js_mark_ready, (), {
  if (self.performance && performance.mark) performance.mark("tessavel-ready");
  document.documentElement.dataset.ready = "true";
});
// clang-format on

namespace tessavel::web::dom {
namespace {
int Length(std::string_view text) {
  return static_cast<int>(text.size());
}
}  // namespace

std::string Value(std::string_view id) {
  char* memory = tessavel_js_value(id.data(), Length(id));
  std::string text(memory);
  std::free(memory);
  return text;
}

void SetValue(std::string_view id, std::string_view text) {
  tessavel_js_set_value(id.data(), Length(id), text.data(), Length(text));
}

double TextWidth(std::string_view text, std::string_view css_font) {
  return tessavel_js_text_width(text.data(), Length(text), css_font.data(), Length(css_font));
}

void SetFontSize(std::string_view id, std::string_view css_size) {
  tessavel_js_set_font_size(id.data(), Length(id), css_size.data(), Length(css_size));
}

void Describe(std::string_view id, std::string_view words) {
  tessavel_js_describe(id.data(), Length(id), words.data(), Length(words));
}

void Text(std::string_view id, std::string_view text) {
  tessavel_js_text(id.data(), Length(id), text.data(), Length(text));
}

void FocusAndSelect(std::string_view id) {
  tessavel_js_focus_and_select(id.data(), Length(id));
}

void ShowMessage(std::string_view title, std::string_view text, bool exclamation) {
  tessavel_js_show_message(title.data(), Length(title), text.data(), Length(text),
                           exclamation ? 1 : 0);
}

void Beep() {
  tessavel_js_beep();
}

void ShowAbout() {
  tessavel_js_show_about();
}

bool AboutIsOpen() {
  return tessavel_js_about_is_open() != 0;
}

AboutGeometry MeasureAbout() {
  double values[5] = {};
  tessavel_js_measure_about(values);
  return {values[0], values[1], values[2], values[3], values[4]};
}

void MoveAbout(double left, double top) {
  tessavel_js_move_about(left, top);
}

void End() {
  tessavel_js_end();
}

void Wire() {
  tessavel_js_wire();
}

void MarkReady() {
  tessavel_js_mark_ready();
}

}  // namespace tessavel::web::dom
