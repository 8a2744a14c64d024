// The page's own words in Chinese and English. The names of measures, units,
// result rows and moist-air quantities come from the core (its Chinese, the
// command line's keys); this file only adds the page's chrome and the English
// of those names, keyed by the core's own keys.
"use strict";

// The page's one global: its texts, and the panels rorimet.js starts.
var Rorimet = window.Rorimet || {};
window.Rorimet = Rorimet;
Rorimet.panels = Rorimet.panels || [];

Rorimet.texts = {
  zh: {
    title: "湿度换算", tabs: "页面", tabHumidity: "湿度(带压)换算", tabPressure: "压力单位换算",
    tabState: "精密湿度", inputs: "输入参数", measure: "已知湿度量", value: "数值", temperature: "温度 (℃)",
    pressure: "表压", pressureUnit: "压力单位", direction: "换算方向",
    toStandard: "当前压力转换为标准压力", toCurrent: "标准压力转换为当前压力", compute: "计算",
    convert: "换算", copy: "复制", copyUnit: "连单位", copied: "已复制：", computed: "已计算。",
    converted: "已换算。", pageHint: "在任一行输入数值，按该行的\u201c换算\u201d。", language: "English",
    stateTemperature: "温度", stateMeasure: "已知量", stateValue: "数值", statePressure: "压力",
    statePressureUnit: "压力单位", stateGauge: "表压（加一个标准大气压）", stateTemperatureUnit: "温度单位",
    stateGas: "气体", stateToPressure: "换算到压力", stateResults: "该状态", stateAtPressure: "换算到压力后",
    quantity: "量", noWarnings: "", warningsTitle: "提示", unavailable: "计算核心未能加载。",
  },
  en: {
    title: "humidity conversion", tabs: "Pages", tabHumidity: "Humidity (with pressure)",
    tabPressure: "Pressure units", tabState: "Moist air", inputs: "Inputs", measure: "Known measure",
    value: "Value", temperature: "Temperature (℃)", pressure: "Gauge pressure", pressureUnit: "Pressure unit",
    direction: "Direction", toStandard: "From working to standard pressure",
    toCurrent: "From standard to working pressure", compute: "Compute", convert: "Convert", copy: "Copy",
    copyUnit: "With unit", copied: "Copied: ", computed: "Computed.", converted: "Converted.",
    pageHint: "Type a value in any row and press that row\u2019s \u201cConvert\u201d.", language: "中文",
    stateTemperature: "Temperature", stateMeasure: "Known measure", stateValue: "Value",
    statePressure: "Pressure", statePressureUnit: "Pressure unit",
    stateGauge: "Gauge (one standard atmosphere added)", stateTemperatureUnit: "Temperature unit",
    stateGas: "Gas", stateToPressure: "To pressure", stateResults: "This state",
    stateAtPressure: "At the other pressure", quantity: "Quantity", noWarnings: "", warningsTitle: "Notes",
    unavailable: "The computing core could not be loaded.",
  },
};

// English of the core's names, by the command line's words and keys.
Rorimet.english = {
  measures: { td: "Dew point (℃ td)", rh: "Relative humidity (%)", ppm: "Volume ratio (ppm)",
    gm3: "Absolute humidity (g/m3)", mgm3: "Absolute humidity (mg/m3)", gkg: "Mixing ratio (g/Kg)" },
  rows: { relative_humidity: "Relative humidity:", dew_point: "Dew point:", volume_ratio: "Volume ratio:",
    absolute_humidity: "Absolute humidity:", absolute_humidity_mg: "Absolute humidity:",
    mixing_ratio: "Mixing ratio:", saturation_pressure: "Saturation vapour pressure:",
    vapour_pressure: "Vapour pressure:" },
  groups: { standard: "Computed", working: "At pressure" },
  pageUnits: { bar: "bar", MPa: "MPa", kPa: "kPa", atm: "standard atmosphere", kgfcm2: "kgf/cm²",
    mmHg: "mmHg (Torr)", psi: "psi" },
};
