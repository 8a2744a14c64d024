// The yardstick of scripts/threads_speed.sh: a CSV of relative humidity,
// temperature and gauge pressure in MPa converted with PsychroLib in one
// Node process, read and written as streams, one state per record.
//
// Usage: node batch.js IN.csv OUT.csv
'use strict';
const fs = require('fs');
const readline = require('readline');
const psy = require('psychrolib');

psy.SetUnitSystem(psy.SI);

async function main() {
  const [input, output] = process.argv.slice(2);
  const out = fs.createWriteStream(output);
  const lines = readline.createInterface({ input: fs.createReadStream(input), crlfDelay: Infinity });
  let header = true;
  let chunk = [];
  const started = process.hrtime.bigint();
  for await (const line of lines) {
    if (header) {
      chunk.push(line + ',humidity_ratio,wet_bulb,dew_point,vapour_pressure,enthalpy,relative_humidity,volume');
      header = false;
      continue;
    }
    const cells = line.split(',');
    const rh = Number(cells[1]) / 100;
    const t = Number(cells[2]);
    const p = 101325 + Number(cells[3]) * 1e6;
    const r = psy.CalcPsychrometricsFromRelHum(t, rh, p);
    chunk.push(line + ',' + r.join(','));
    if (chunk.length === 4096) {
      if (!out.write(chunk.join('\n') + '\n')) await new Promise((resolve) => out.once('drain', resolve));
      chunk = [];
    }
  }
  out.write(chunk.join('\n') + '\n');
  await new Promise((resolve) => out.end(resolve));
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  console.log(`seconds ${seconds.toFixed(3)}`);
}

main();
