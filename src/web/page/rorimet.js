// The page's shell: the core module, the language switch (remembered), the
// three tabs by URL fragment, copying results and the live announcements.
// The panels (humidity.js, pressure.js, state.js) register themselves in
// Rorimet.panels and are started once the core is ready.
"use strict";

(function () {
  const R = window.Rorimet;
  const kLanguageKey = "rorimet-language";
  // URL fragment → the tab's name (its "tab-…" and "panel-…" elements).
  const kTabs = { "humidity": "humidity", "pressure-page": "pressure", "moist-air": "state" };
  R.panels = R.panels || [];

  let language = "zh";
  try {
    if (localStorage.getItem(kLanguageKey) === "en") language = "en";
  } catch (e) { /* storage refused (a private window): Chinese */ }

  R.language = () => language;
  R.t = (key) => R.texts[language][key];

  /// Calls a core function returning a JSON text and parses it.
  R.call = (name, types, args) => JSON.parse(R.core.ccall(name, "string", types, args));

  /// An element: tag, attributes (a "text" attribute sets the text) and children.
  R.element = (tag, attributes, children) => {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === "text") e.textContent = v;
      else e.setAttribute(k, v);
    }
    for (const c of children || []) e.append(c);
    return e;
  };

  const announcer = document.getElementById("announce");
  /// Says `text` through the live region.
  R.announce = (text) => {
    announcer.textContent = "";
    // A fresh text, so that the same words said twice are said twice.
    requestAnimationFrame(() => { announcer.textContent = text; });
  };

  function copyFallback(text) {
    const area = R.element("textarea", { class: "visually-hidden", "aria-hidden": "true" });
    area.value = text;
    document.body.append(area);
    area.select();
    document.execCommand("copy");
    area.remove();
  }

  /// Copies `text` to the clipboard and says so.
  R.copy = (text) => {
    const done = () => R.announce(R.t("copied") + text);
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(done, () => { copyFallback(text); done(); });
    } else {
      copyFallback(text);
      done();
    }
  };

  /// The two copy buttons of a result: its text alone, and with its unit.
  /// `read`, `unit` and `name` give the result's text, its unit and what
  /// the buttons are called for (their accessible names).
  R.copyButtons = (read, unit, name) => {
    const plain = R.element("button", { type: "button", class: "copy", "data-i18n": "copy" });
    const withUnit = R.element("button", { type: "button", class: "copy", "data-i18n": "copyUnit" });
    plain.addEventListener("click", () => { if (read()) R.copy(read()); });
    withUnit.addEventListener("click", () => { if (read()) R.copy(read() + " " + unit()); });
    const label = () => {
      plain.setAttribute("aria-label", R.t("copy") + " " + name());
      withUnit.setAttribute("aria-label", R.t("copyUnit") + " " + name());
    };
    R.onLanguage(label);
    return R.element("span", { class: "copies" }, [plain, withUnit]);
  };

  const languageListeners = [];
  /// Runs `f` now (once the core is ready) and after every language switch.
  R.onLanguage = (f) => { languageListeners.push(f); if (R.core) f(); };

  function applyLanguage() {
    document.documentElement.lang = language === "zh" ? "zh-CN" : "en";
    for (const e of document.querySelectorAll("[data-i18n]")) e.textContent = R.t(e.dataset.i18n);
    for (const e of document.querySelectorAll("[data-i18n-label]"))
      e.setAttribute("aria-label", R.t(e.dataset.i18nLabel));
    const button = document.getElementById("language");
    button.textContent = R.t("language");
    button.lang = language === "zh" ? "en" : "zh-CN";
    for (const f of languageListeners) f();
  }

  document.getElementById("language").addEventListener("click", () => {
    language = language === "zh" ? "en" : "zh";
    try { localStorage.setItem(kLanguageKey, language); } catch (e) { /* not remembered */ }
    applyLanguage();
  });

  function showTab() {
    const current = kTabs[location.hash.slice(1)] || "humidity";
    for (const name of Object.values(kTabs)) {
      const on = name === current;
      document.getElementById("panel-" + name).hidden = !on;
      const tab = document.getElementById("tab-" + name);
      tab.setAttribute("aria-selected", on ? "true" : "false");
      if (on) tab.setAttribute("aria-current", "page");
      else tab.removeAttribute("aria-current");
    }
  }
  window.addEventListener("hashchange", showTab);
  showTab();
  applyLanguage();

  RorimetCore().then((core) => {
    R.core = core;
    for (const panel of R.panels) panel();
    applyLanguage();
    document.documentElement.dataset.ready = "true";
    performance.mark("rorimet-ready");
  }, () => {
    R.announce(R.t("unavailable"));
  });
})();
