// States per second of psychrolib's CalcPsychrometricsFromRelHum under Node,
// one thread, on the inputs of bench/plain/moist_air_bench.cpp (t −20…+40 °C,
// RH 5…95 %, 101325 Pa), for comparison with BM_MoistAirFullState.
//
// Run (psychrolib installed in a scratch folder, never committed):
//   NODE_PATH=scratch/node/node_modules node bench/moist_air/psychrolib_speed.js
'use strict';
const psychrolib = require('psychrolib');

psychrolib.SetUnitSystem(psychrolib.SI);
const inputs = [];
for (let i = 0; i <= 60; ++i)
  for (let j = 0; j <= 18; ++j) inputs.push([-20 + i, (5 + 5 * j) / 100]);

function run(count) {
  let sink = 0;
  for (let k = 0; k < count; ++k) {
    const [t, rh] = inputs[k % inputs.length];
    sink += psychrolib.CalcPsychrometricsFromRelHum(t, rh, 101325)[1];
  }
  return sink;
}

run(50000);  // warm up the JIT
const count = Number(process.argv[2] || 500000);
const start = process.hrtime.bigint();
const sink = run(count);
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`psychrolib CalcPsychrometricsFromRelHum: ${(count / seconds).toFixed(0)} states/s ` +
            `(${(seconds / count * 1e9).toFixed(0)} ns each, checksum ${sink.toFixed(3)})`);
