// The moist-air calculator: a state from a temperature and one measure at a
// pressure, every quantity with its unit, the warnings in words, and the same
// gas at another pressure. The core writes the state as the command line's
// JSON; each result shows that JSON's number text as it is.
"use strict";

window.Rorimet.panels.push(function statePanel() {
  const R = window.Rorimet;
  const names = R.call("rorimet_state_names", [], []);
  const $ = (id) => document.getElementById(id);
  const form = $("state-form");
  const measure = $("state-measure");
  const temperatureUnit = $("state-temperature-unit");
  const pressureUnit = $("state-pressure-unit");
  const gas = $("state-gas");
  const error = $("state-error");
  const fields = ["state-temperature", "state-value", "state-pressure", "state-to-pressure", "state-measure",
    "state-gas", "state-pressure-unit", "state-temperature-unit"].map($);
  const words = () => R.moistAir[R.language()];
  const quantityName = (key) => words().quantities[key];

  for (const m of names.measures) measure.append(R.element("option", { value: m.option }));
  for (const g of names.gases) gas.append(R.element("option", { value: g.name }));
  for (const u of names.temperatureUnits) temperatureUnit.append(R.element("option", { value: u.word, text: u.spelling }));
  for (const u of names.pressureUnits) pressureUnit.append(R.element("option", { value: u.word, text: u.spelling }));
  measure.value = "rh";

  /// The unit of a quantity or measure as the inputs choose it.
  const spell = (unit) => {
    if (unit === "temperature") return temperatureUnit.selectedOptions[0].textContent;
    if (unit === "pressure") return pressureUnit.selectedOptions[0].textContent;
    return unit;
  };
  const showValueUnit = () => {
    $("state-value-unit").textContent = spell(names.measures[measure.selectedIndex].unit);
  };
  for (const list of [measure, temperatureUnit, pressureUnit]) list.addEventListener("change", showValueUnit);

  // Two groups of rows: the state, and the same gas at the other pressure.
  // The state's temperature and pressure are its inputs (whose ids they
  // would take); its absolute pressure is shown under its own id.
  const groups = [
    { prefix: "state-", title: "stateResults", key: null, skip: ["temperature", "pressure"] },
    { prefix: "state-at_pressure-", title: "stateAtPressure", key: "at_pressure", skip: [] },
  ];
  const results = $("state-results");
  for (const group of groups) {
    group.rows = [];
    const title = R.element("h2", { id: group.prefix + "title", "data-i18n": group.title });
    const list = R.element("div", { class: "rows" });
    const quantities = names.quantities.filter((q) => !group.skip.includes(q.key));
    if (group.key === null) quantities.unshift({ key: "pressure", unit: "pressure", id: "state-pressure-absolute" });
    for (const q of quantities) {
      const id = q.id || group.prefix + q.key;
      const caption = R.element("span", { class: "caption", id: id + "-caption" });
      const output = R.element("output", { id, "aria-labelledby": id + "-caption " + id + "-unit" });
      const unit = R.element("span", { class: "unit", id: id + "-unit", text: spell(q.unit) });
      const captionText = () => (q.id ? R.t("stateAbsolutePressure") : quantityName(q.key));
      const copies = R.copyButtons(() => output.textContent, () => unit.textContent,
        () => title.textContent + " " + captionText());
      R.onLanguage(() => { caption.textContent = captionText(); });
      group.rows.push({ key: q.key, output, unit });
      list.append(R.element("div", { class: "row" }, [caption, copies, output, unit]));
    }
    group.warnings = R.element("ul", { id: group.prefix + "warnings", class: "warnings" });
    group.section = R.element("section", { class: "group", "aria-labelledby": title.id },
      [title, list, group.warnings]);
    if (group.key) group.section.hidden = true;
    results.append(group.section);
  }

  /// The JSON of the core with every number kept as its text.
  const parseKeepingTexts = (json) =>
    JSON.parse(json.replace(/"(?:[^"\\]|\\.)*"|-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?/g,
      (token) => (token[0] === '"' ? token : '"' + token + '"')));

  let shown = null;  // the last state shown, for a switch of language

  function showWarnings(list, warnings) {
    list.replaceChildren(...warnings.map((w) => R.element("li", { "data-code": w.code,
      text: words().warnings[w.code] || w.text })));
  }

  function showState() {
    for (const group of groups) {
      const state = shown && (group.key ? shown[group.key] : shown);
      group.section.hidden = group.key !== null && !state;
      for (const row of group.rows) {
        row.output.textContent = state && state[row.key] !== null ? state[row.key] : "";
        if (state) row.unit.textContent = state.units[row.key];
      }
      showWarnings(group.warnings, state ? state.warnings : []);
    }
  }

  let shownError = null;  // the last input error shown, likewise

  function showError() {
    error.textContent = "";
    if (!shownError) return;
    const field = $(shownError.field);
    field.setAttribute("aria-invalid", "true");
    const label = field.labels.length ? field.labels[0].textContent : field.getAttribute("aria-label");
    error.textContent = shownError.code === "air_only" ? words().errors.air_only
      : label + words().errors.separator + words().errors[shownError.code] + "\u201c" + field.value + "\u201d";
  }

  /// One press of 计算 on this tab.
  R.computeState = () => {
    for (const f of fields) f.removeAttribute("aria-invalid");
    const answer = parseKeepingTexts(R.core.ccall("rorimet_state", "string",
      ["string", "string", "string", "string", "string", "number", "string", "string", "string"],
      [$("state-temperature").value, measure.value, $("state-value").value, $("state-pressure").value,
        pressureUnit.value, $("state-gauge").checked ? 1 : 0, temperatureUnit.value, gas.value,
        $("state-to-pressure").value]));
    shownError = answer.error || null;
    error.dataset.code = shownError ? shownError.code : "";
    error.dataset.field = shownError ? shownError.field : "";
    showError();
    if (shownError) {
      // No state: no results that belong to other inputs.
      shown = null;
      showState();
      return;
    }
    shown = answer;
    showState();
    // Said: the dew point and the relative humidity, then the warnings.
    const comma = R.language() === "zh" ? "，" : ", ";
    const said = ["dew_point", "relative_humidity"].map((key) =>
      quantityName(key) + " " + (answer[key] === null ? "—" : answer[key] + " " + answer.units[key]));
    const warned = answer.warnings.map((w) => words().warnings[w.code] || w.text);
    R.announce(R.t("computed") + " " + [said.join(comma), ...warned].join(R.language() === "zh" ? "。" : ". "));
  };

  R.onLanguage(() => {
    names.measures.forEach((m, i) => { measure.options[i].textContent = quantityName(m.key); });
    names.gases.forEach((g, i) => { gas.options[i].textContent = words().gases[g.name]; });
    showState();
    showError();
  });
  showValueUnit();

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    R.computeState();
  });
  $("state-compute").disabled = false;
});
