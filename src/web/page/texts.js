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
    stateTemperature: "温度", stateMeasure: "已知湿度量", stateValue: "数值", statePressure: "总压力",
    statePressureUnit: "压力单位", stateGauge: "压力为表压（加一个标准大气压）", stateTemperatureUnit: "温度单位",
    stateGas: "气体", stateToPressure: "换算到另一压力", stateResults: "该状态",
    stateAtPressure: "同一气体换算到另一压力", statePressureHint: "不填为 101325 Pa（绝对）",
    stateToPressureHint: "单位同上；不填则不换算", stateAbsolutePressure: "绝对压力",
    warningsTitle: "提示", unavailable: "计算核心未能加载。",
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
    statePressure: "Total pressure", statePressureUnit: "Pressure unit",
    stateGauge: "Gauge pressure (one standard atmosphere added)", stateTemperatureUnit: "Temperature unit",
    stateGas: "Gas", stateToPressure: "To another pressure", stateResults: "This state",
    stateAtPressure: "The same gas at the other pressure", statePressureHint: "Empty: 101325 Pa (absolute)",
    stateToPressureHint: "Same unit; leave empty for none", stateAbsolutePressure: "Absolute pressure",
    warningsTitle: "Notes",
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


// The moist-air calculator's names, keyed by the command line's quantity
// keys, gas names and warning codes. English warnings are the core's own
// texts (they come with each state); these are the Chinese ones.
Rorimet.moistAir = {
  zh: {
    quantities: { temperature: "温度", pressure: "绝对压力", vapour_pressure: "水汽分压",
      saturation_vapour_pressure: "饱和水汽压（水面）", saturation_vapour_pressure_ice: "饱和水汽压（冰面）",
      enhancement_factor: "增强因子", dew_point: "露点", frost_point: "霜点",
      relative_humidity: "相对湿度（水面）", relative_humidity_ice: "相对湿度（冰面）",
      ppmv: "体积分数（湿基）", ppmv_dry: "体积比（干基）", mixing_ratio: "混合比（每千克干气）",
      ppmw_dry: "质量比（干基）", specific_humidity: "比湿（每千克湿气）", ppmw: "质量分数（湿基）",
      absolute_humidity: "绝对湿度", enthalpy: "焓（每千克干空气）", wet_bulb: "湿球温度" },
    gases: { air: "空气", nitrogen: "氮气", oxygen: "氧气", argon: "氩气", "carbon-dioxide": "二氧化碳",
      sf6: "六氟化硫 (SF₆)", methane: "甲烷", hydrogen: "氢气" },
    warnings: {
      supersaturated: "过饱和：气体所含水汽多于饱和时所能容纳的量",
      vapour_pressure_at_or_above_total: "水汽分压等于或高于总压力：不存在这样的混合气体",
      no_water_vapour: "气体不含水汽：没有露点，也没有霜点",
      temperature_out_of_range: "有温度超出公式的适用范围（−100 至 +100 °C，冰面至 +0.01 °C）",
      enhancement_factor_extrapolated: "增强因子为外推值（压力高于 2 MPa，或低于饱和水汽压）",
      not_air: "增强因子按空气计算；焓和湿球温度只适用于空气",
      wet_bulb_above_temperature: "湿球温度高于干球温度",
      enthalpy_out_of_range: "焓低于干空气的焓：没有这样的状态" },
    errors: { separator: "：", not_a_number: "不是数字：", too_many_digits: "位数太多，无法准确读取：",
      unknown: "不在列表中：", air_only: "湿球温度和焓只能用于空气。" },
  },
  en: {
    quantities: { temperature: "Temperature", pressure: "Absolute pressure", vapour_pressure: "Vapour pressure",
      saturation_vapour_pressure: "Saturation vapour pressure (water)",
      saturation_vapour_pressure_ice: "Saturation vapour pressure (ice)", enhancement_factor: "Enhancement factor",
      dew_point: "Dew point", frost_point: "Frost point", relative_humidity: "Relative humidity (water)",
      relative_humidity_ice: "Relative humidity (ice)", ppmv: "Volume fraction (wet)", ppmv_dry: "Volume ratio (dry)",
      mixing_ratio: "Mixing ratio (per kg dry gas)", ppmw_dry: "Mass ratio (dry)",
      specific_humidity: "Specific humidity (per kg moist gas)", ppmw: "Mass fraction (wet)",
      absolute_humidity: "Absolute humidity", enthalpy: "Enthalpy (per kg dry air)", wet_bulb: "Wet bulb" },
    gases: { air: "Air", nitrogen: "Nitrogen", oxygen: "Oxygen", argon: "Argon", "carbon-dioxide": "Carbon dioxide",
      sf6: "Sulphur hexafluoride (SF₆)", methane: "Methane", hydrogen: "Hydrogen" },
    warnings: {},
    errors: { separator: ": ", not_a_number: "Not a number: ", too_many_digits: "Too many digits to read exactly: ",
      unknown: "Not in the list: ", air_only: "Wet bulb and enthalpy are for air only." },
  },
};
