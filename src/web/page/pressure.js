// The pressure page: seven rows, each with its 换算 that converts its value
// into the six others through the core; the row converted from keeps the
// text as typed. The row being edited shows its unit in red, as the window
// does.
"use strict";

window.Rorimet.panels.push(function pressurePanel() {
  const R = window.Rorimet;
  const names = R.call("rorimet_humidity_names", [], []);
  const rows = document.getElementById("page-rows");
  const inputs = names.pageUnits.map((u) => R.element("input", {
    id: "page-" + u.word, type: "text", inputmode: "decimal", autocomplete: "off", spellcheck: "false",
  }));

  function convert(index) {
    const texts = R.call("rorimet_page", ["number", "string"], [index, inputs[index].value]);
    texts.forEach((text, i) => { if (text !== null) inputs[i].value = text; });
    R.announce(R.t("converted"));
  }

  names.pageUnits.forEach((u, i) => {
    const label = R.element("label", { for: inputs[i].id, class: "caption" });
    const unitLabel = R.element("span", { class: "unit", text: u.word });
    const button = R.element("button", { type: "submit", id: "convert-" + u.word, "data-i18n": "convert" });
    const copies = R.copyButtons(() => inputs[i].value, () => u.word, () => label.textContent);
    R.onLanguage(() => {
      label.textContent = R.language() === "zh" ? u.label : R.english.pageUnits[u.word];
      button.setAttribute("aria-label", R.t("convert") + " " + label.textContent);
    });
    // A form per row, so that Enter in a box converts that row.
    const form = R.element("form", { class: "page-row", novalidate: "" }, [label, inputs[i], unitLabel, button, copies]);
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      convert(i);
    });
    rows.append(form);
  });
});
