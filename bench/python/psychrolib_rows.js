// PsychroLib's CalcPsychrometricsFromRelHum under Node on the rows
// bench/python/press_speed.py times rorimet.press on (relative humidity %,
// temperature °C, gauge pressure MPa, float64 triplets), one state per row
// kept in arrays, on one thread. Prints "seconds S", the best of 3 after a
// warm-up.
//
// Usage: node psychrolib_rows.js FILE   (psychrolib from bench/psychrolib)
'use strict';
const fs = require('fs');
const path = require('path');
const psy = require(path.join(__dirname, '..', 'psychrolib', 'node_modules', 'psychrolib'));

psy.SetUnitSystem(psy.SI);
const bytes = fs.readFileSync(process.argv[2]);
const rows = new Float64Array(bytes.buffer, bytes.byteOffset, bytes.length / 8);
const n = rows.length / 3;
const outputs = Array.from({ length: 7 }, () => new Float64Array(n));

function run(count) {
  for (let i = 0; i < count; ++i) {
    const r = psy.CalcPsychrometricsFromRelHum(rows[3 * i + 1], rows[3 * i] / 100, 101325 + rows[3 * i + 2] * 1e6);
    for (let k = 0; k < 7; ++k) outputs[k][i] = r[k];
  }
}

run(Math.min(n, 50000));
let best = Infinity;
for (let round = 0; round < 3; ++round) {
  const start = process.hrtime.bigint();
  run(n);
  best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
}
console.log(`seconds ${best.toFixed(4)}`);
