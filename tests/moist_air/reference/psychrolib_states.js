// Writes psychrolib_states.csv: states of moist air at 101325 Pa from the
// ASHRAE formulas as the psychrolib package implements them, for the
// comparison in psychrolib_test.cpp. psychrolib leaves out the enhancement
// factor, takes RH over ice below 0.01 °C and gives a frost point there.
//
// Run (psychrolib installed in a scratch folder, never committed):
//   mkdir -p scratch/node && (cd scratch/node && npm install psychrolib)
//   NODE_PATH=scratch/node/node_modules node tests/moist_air/reference/psychrolib_states.js \
//     > tests/moist_air/reference/psychrolib_states.csv
'use strict';
const psychrolib = require('psychrolib');

psychrolib.SetUnitSystem(psychrolib.SI);
const pressure = 101325;
const temperatures = [-60, -40, -20, -10, -5, -1, 0, 1, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90];
const humidities = [5, 20, 50, 80, 100];

const lines = ['t_celsius,rh_percent,hum_ratio_kg_kg,dew_point_celsius,wet_bulb_celsius,enthalpy_kj_kg'];
for (const t of temperatures) {
  for (const rh of humidities) {
    const [w, wetBulb, dewPoint, , enthalpy] = psychrolib.CalcPsychrometricsFromRelHum(t, rh / 100, pressure);
    lines.push([t, rh, w, dewPoint, wetBulb, enthalpy / 1000].join(','));
  }
}
process.stdout.write(lines.join('\n') + '\n');
