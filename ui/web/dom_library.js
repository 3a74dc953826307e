// The page's DOM primitives for the WebAssembly: read and write an element, show and close a
// dialog, measure a text, sound a tone, listen to an event. They know no control, no key and no
// rule: the C++ side names the elements and decides what every event does.
mergeInto(LibraryManager.library, {
  // What the primitives keep between calls: a canvas to measure texts with, the one audio
  // context that a page is allowed to keep, and the listeners' own functions.
  $tessavelDom: '={}',

  // A text copied into the program's memory, which the program frees.
  $tessavelCopyIn: function(text) {
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
  },

  tessavel_js_value__deps: ['$tessavelCopyIn'],
  tessavel_js_value: function(id, idLength) {
    const element = document.getElementById(UTF8ToString(id, idLength));
    const text = element ? element.value : "";
    return tessavelCopyIn(text);
  },

  tessavel_js_set_value: function(id, idLength, text, length) {
    document.getElementById(UTF8ToString(id, idLength)).value = UTF8ToString(text, length);
  },

  // A text box's whole text replaced as typing replaces it, one step of the browser's undo
  // (Ctrl+Z in the box takes it back). The browser edits only the focused box: the focus visits
  // it and goes back, unseen. Where that would raise a phone's keyboard (the focus not in a text
  // box, and no mouse) or the browser does not edit, the value is set, which undo cannot reach.
  tessavel_js_edit_value: function(id, idLength, text, length) {
    const element = document.getElementById(UTF8ToString(id, idLength));
    const value = UTF8ToString(text, length);
    if (element.value === value) return;
    const before = document.activeElement;
    const typing = before instanceof HTMLInputElement || matchMedia("(pointer: fine)").matches;
    let edited = false;
    if (typing) {
      if (before !== element) element.focus({ preventScroll: true });
      element.select();
      edited = document.execCommand(value ? "insertText" : "delete", false, value);
      if (before !== element && before && before.focus) before.focus({ preventScroll: true });
    }
    if (!edited || element.value !== value) element.value = value;
  },

  tessavel_js_set_text: function(id, idLength, text, length) {
    document.getElementById(UTF8ToString(id, idLength)).textContent = UTF8ToString(text, length);
  },

  tessavel_js_set_style: function(id, idLength, name, nameLength, value, length) {
    document.getElementById(UTF8ToString(id, idLength)).style.setProperty(
        UTF8ToString(name, nameLength), UTF8ToString(value, length));
  },

  // An attribute set, or removed for the empty text; left alone where it already holds that, so
  // that the page's style is not worked out again for nothing.
  tessavel_js_set_attribute: function(id, idLength, name, nameLength, value, length) {
    const element = document.getElementById(UTF8ToString(id, idLength));
    const attribute = UTF8ToString(name, nameLength);
    const text = UTF8ToString(value, length);
    const held = element.getAttribute(attribute);
    // Not `(held ?? "") === text`: the build's minifier drops those brackets, and with them the
    // meaning.
    if ((held === null ? "" : held) === text) return;
    if (text) element.setAttribute(attribute, text);
    else element.removeAttribute(attribute);
  },

  tessavel_js_set_hidden: function(id, idLength, hidden) {
    document.getElementById(UTF8ToString(id, idLength)).hidden = !!hidden;
  },

  tessavel_js_text_width__deps: ['$tessavelDom'],
  tessavel_js_text_width: function(text, length, font, fontLength) {
    if (!tessavelDom.measure) tessavelDom.measure = document.createElement("canvas").getContext("2d");
    tessavelDom.measure.font = UTF8ToString(font, fontLength);
    return tessavelDom.measure.measureText(UTF8ToString(text, length)).width;
  },

  // A text box's text from its start; where it has the focus, its whole text selected with the
  // caret at its start, as after Tab. The box is scrolled when the next frame is laid out, not
  // at once: scrolling now would lay the page out just for it, after every box that Calculate
  // wrote. A caret that typing has moved by then is left where it is.
  tessavel_js_scroll_to_start: function(id, idLength) {
    const element = document.getElementById(UTF8ToString(id, idLength));
    if (document.activeElement === element)
      element.setSelectionRange(0, element.value.length, "backward");
    requestAnimationFrame(() => {
      const moved = document.activeElement === element && element.selectionStart !== 0;
      if (!moved) element.scrollLeft = 0;
    });
  },

  tessavel_js_focus: function(id, idLength, select) {
    const element = document.getElementById(UTF8ToString(id, idLength));
    if (!element || !element.isConnected) return;
    // Selecting is done at start, where the box is in sight: without scrolling to it, focusing
    // needs no layout of its own, and the page is laid out once, when it is next drawn.
    element.focus({ preventScroll: !!select });
    // Selected from its end back to its start, so that the start of a long text is in view.
    if (select) {
      element.setSelectionRange(0, element.value.length, "backward");
      element.scrollLeft = 0;
    }
  },

  // All the text inside an element, selected as a drag across it would select it.
  tessavel_js_select_contents: function(id, idLength) {
    const element = document.getElementById(UTF8ToString(id, idLength));
    if (!element) return;
    const range = document.createRange();
    range.selectNodeContents(element);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  },

  // Whether the focus is inside the element, or nowhere (on the page itself).
  tessavel_js_focus_within: function(id, idLength) {
    const focused = document.activeElement;
    if (!focused || focused === document.body) return 1;
    return document.getElementById(UTF8ToString(id, idLength)).contains(focused) ? 1 : 0;
  },

  tessavel_js_dialog_open: function(id, idLength) {
    return document.getElementById(UTF8ToString(id, idLength)).open ? 1 : 0;
  },

  // Shows a dialog: modal, or beside the page.
  tessavel_js_show_dialog: function(id, idLength, modal) {
    const dialog = document.getElementById(UTF8ToString(id, idLength));
    if (modal) dialog.showModal(); else dialog.show();
  },

  tessavel_js_close_dialog: function(id, idLength) {
    const dialog = document.getElementById(UTF8ToString(id, idLength));
    if (dialog.open) dialog.close();
  },

  // The viewport's size, the element's outer size (CSS pixels) and the device pixel ratio.
  tessavel_js_measure: function(id, idLength, values) {
    const box = document.getElementById(UTF8ToString(id, idLength)).getBoundingClientRect();
    const sizes = [document.documentElement.clientWidth, document.documentElement.clientHeight,
                   box.width, box.height, window.devicePixelRatio || 1];
    for (let i = 0; i < sizes.length; ++i) HEAPF64[(values >> 3) + i] = sizes[i];
  },

  tessavel_js_beep__deps: ['$tessavelDom'],
  tessavel_js_beep: function(hertz, seconds) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!tessavelDom.audio) tessavelDom.audio = new Context();
    const audio = tessavelDom.audio;
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = hertz;
    volume.gain.setValueAtTime(0.15, audio.currentTime);
    volume.gain.exponentialRampToValueAtTime(0.001, audio.currentTime + seconds);
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + seconds);
  },

  // Closes the window where the browser lets a page do so (a window that a script opened, one with
  // no page before this one, an installed app's window), without asking where it would refuse;
  // then, a moment later, calls the program back where the window is still there.
  tessavel_js_close_window: function(handle) {
    const app = matchMedia("(display-mode: standalone), (display-mode: minimal-ui)").matches;
    if (window.opener || history.length <= 1 || app) window.close();
    setTimeout(() => { if (!window.closed) _tessavel_event(handle, 0, 0); }, 0);
  },

  // The query of the page's address ("?from=...").
  // The short date of the browser's language as a pattern of d, M and y with the marks between:
  // "MM/dd/yyyy" (en-US), "dd.MM.yyyy" (de), "yyyy/MM/dd" (ja); the empty text where the browser
  // names a language that is no language tag (WebKitGTK on a system without locales says "c").
  tessavel_js_date_pattern__deps: ['$tessavelCopyIn'],
  tessavel_js_date_pattern: function() {
    const letters = { day: "dd", month: "MM", year: "yyyy" };
    let pattern = "";
    try {
      const parts = new Intl.DateTimeFormat(navigator.language,
          { year: "numeric", month: "2-digit", day: "2-digit" }).formatToParts(new Date(2026, 11, 25));
      pattern = parts.map((part) => letters[part.type] || part.value).join("");
    } catch (refused) {
      pattern = "";
    }
    return tessavelCopyIn(pattern);
  },

  // The territory of the browser's language, as ISO 3166 writes it: "US" (en-US), "GB" (en-GB),
  // "DE" (de, whose likeliest territory it is); the empty text where it names none.
  tessavel_js_territory__deps: ['$tessavelCopyIn'],
  tessavel_js_territory: function() {
    let territory = "";
    try {
      territory = new Intl.Locale(navigator.language).maximize().region || "";
    } catch (refused) {
      territory = "";
    }
    return tessavelCopyIn(territory);
  },

  tessavel_js_query__deps: ['$tessavelCopyIn'],
  tessavel_js_query: function() {
    const text = location.search;
    return tessavelCopyIn(text);
  },

  // Puts a query into the address without a new entry in the history; where the browser refuses
  // (a page opened from disk, in some browsers), the address stays as it is. The address is
  // changed once the answer has been drawn: a browser takes milliseconds to do it, which the
  // answer would otherwise wait for. Only the last query of a frame is put there.
  tessavel_js_replace_query__deps: ['$tessavelDom'],
  tessavel_js_replace_query: function(query, length) {
    const pending = tessavelDom.query !== undefined;
    tessavelDom.query = UTF8ToString(query, length);
    if (pending) return;
    requestAnimationFrame(() => setTimeout(() => {
      const text = tessavelDom.query;
      tessavelDom.query = undefined;
      try {
        history.replaceState(history.state, "", text);
      } catch (refused) {
      }
    }, 0));
  },

  tessavel_js_reload: function() {
    location.reload();
  },

  // Hands each `type` event of the element (the window itself for the empty id) to the program
  // as `handle`, with the event's key and the id of its target; the program's answer says
  // whether the browser's own action is prevented.
  tessavel_js_listen__deps: ['$tessavelCopyIn'],
  tessavel_js_listen: function(id, idLength, type, typeLength, handle, capture) {
    const name = UTF8ToString(id, idLength);
    const target = name ? document.getElementById(name) : window;
    target.addEventListener(UTF8ToString(type, typeLength), (event) => {
      const key = tessavelCopyIn(event.isComposing ? "" : event.key || "");
      const from = tessavelCopyIn(event.target && event.target.id ? event.target.id : "");
      const command = event.ctrlKey || event.metaKey ? 1 : 0;
      const prevent = _tessavel_event(handle, key, from, command);
      _free(key);
      _free(from);
      if (prevent) event.preventDefault();
    }, !!capture);
  },

  // The browser's clock, in milliseconds since 1970.
  tessavel_js_now: function() {
    return Date.now();
  },

  // The local date and time of a moment in the zone that the browser is set to: year, month,
  // day, hour, minute, second.
  tessavel_js_local_fields: function(milliseconds, fields) {
    const date = new Date(milliseconds);
    const values = [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(),
                    date.getMinutes(), date.getSeconds()];
    for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
  },

  // Registers the service worker at `url` once the page has loaded, where the browser has workers.
  tessavel_js_register_worker: function(url, length) {
    if (!("serviceWorker" in navigator)) return;
    const script = UTF8ToString(url, length);
    const register = () => navigator.serviceWorker.register(script).catch(() => {});
    if (document.readyState === "complete") register();
    else window.addEventListener("load", register, { once: true });
  },

  tessavel_js_document_parsed: function() {
    return document.readyState === "loading" ? 0 : 1;
  },

  tessavel_js_mark_ready: function() {
    if (self.performance && performance.mark) performance.mark("tessavel-ready");
    document.documentElement.dataset.ready = "true";
  },
});
