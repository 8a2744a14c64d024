// The humidity page: the window's inputs, one press of 计算 through the core
// (which keeps the state one press leaves for the next), and the sixteen
// result boxes. A box the press does not write keeps its text, as in the
// window.
"use strict";

window.Rorimet.panels.push(function humidityPanel() {
  const R = window.Rorimet;
  const names = R.call("rorimet_humidity_names", [], []);
  const form = document.getElementById("humidity-form");
  const measure = document.getElementById("measure");
  const unit = document.getElementById("unit");
  const pressure = document.getElementById("pressure");
  const compute = document.getElementById("compute");

  // The lists, valued by the command line's words.
  for (const m of names.measures) measure.append(R.element("option", { value: m.word, text: m.label }));
  for (const u of names.units) unit.append(R.element("option", { value: u.word, text: u.word }));
  unit.value = names.defaults.unit;
  pressure.value = names.defaults.pressure;
  const radios = names.directions.map((d) => document.getElementById(d.word));
  document.getElementById(names.defaults.direction).checked = true;

  // The two groups of eight rows; each output's id is its CSV column.
  const outputs = [];
  const results = document.getElementById("humidity-results");
  names.groups.forEach((group, g) => {
    const title = R.element("h2", { id: "group-" + group.key });
    const list = R.element("div", { class: "rows" });
    names.rows.forEach((row, r) => {
      const column = names.columns[g * names.rows.length + r];
      const caption = R.element("span", { class: "caption", id: column + "-caption" });
      const output = R.element("output", { id: column, "aria-labelledby": column + "-caption " + column + "-unit" });
      const unitText = R.element("span", { class: "unit", id: column + "-unit", text: row.unit });
      const captionText = () => (R.language() === "zh" ? row.caption : R.english.rows[row.key]);
      const copies = R.copyButtons(() => output.textContent, () => row.unit, () => title.textContent + " " + captionText());
      R.onLanguage(() => { caption.textContent = captionText(); });
      outputs.push(output);
      list.append(R.element("div", { class: "row" }, [caption, copies, output, unitText]));
    });
    R.onLanguage(() => {
      const name = R.language() === "zh" ? group.title : R.english.groups[group.key];
      title.textContent = g === 0 ? name + " (101325 Pa)" : name;
    });
    results.append(R.element("section", { class: "group", "aria-labelledby": title.id }, [title, list]));
  });

  R.onLanguage(() => {
    names.measures.forEach((m, i) => {
      measure.options[i].textContent = R.language() === "zh" ? m.label : R.english.measures[m.word];
    });
  });

  /// One press of 计算.
  R.pressCompute = () => {
    const direction = radios.findIndex((r) => r.checked);
    const texts = R.call("rorimet_press", ["number", "string", "string", "number", "number", "string"],
      [measure.selectedIndex, document.getElementById("value").value,
        document.getElementById("temperature").value, direction, unit.selectedIndex, pressure.value]);
    texts.forEach((text, i) => { if (text !== null) outputs[i].textContent = text; });
    R.announce(R.t("computed") + " " + names.rows.slice(0, 2).map((row, r) =>
      (R.language() === "zh" ? row.caption : R.english.rows[row.key]) + " " + outputs[r].textContent + " " +
      row.unit).join("，"));
  };

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    R.pressCompute();
  });
  compute.disabled = false;
});
