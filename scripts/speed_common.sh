# What the speed scripts share: a Release rorimet-convert built in $build
# ($convert), a scratch folder $work removed on exit, the same generated
# records, PsychroLib for the Node side, and the small sums of the figures.
# Sourced, never run; expects $build and $records.

# Builds rorimet-convert (and any further targets given) without the window.
release_convert() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRORIMET_GUI=OFF -DRORIMET_TESTS=OFF \
    -DRORIMET_BENCH=OFF -DRORIMET_PYTHON=OFF >/dev/null
  cmake --build "$build" --target rorimet-convert "$@" >/dev/null
  convert=$build/src/cli/rorimet-convert
}

# PsychroLib into bench/psychrolib/node_modules on first use.
need_psychrolib() {
  if [[ ! -d bench/psychrolib/node_modules/psychrolib ]]; then
    (cd bench/psychrolib && npm install --no-audit --no-fund --silent)
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# N FILE [PRESSURE]: N records of relative humidity, temperature and gauge
# pressure in MPa, random between 0 and 1 or PRESSURE for every record.
generate() {
  awk -v n="$1" -v fixed="${3:-}" 'BEGIN {
    srand(7)
    print "sample,rh,temperature,pressure"
    for (i = 1; i <= n; i++) {
      rh = 1 + rand() * 98
      t = -20 + rand() * 60
      if (fixed == "") printf "%d,%.2f,%.1f,%.3f\n", i, rh, t, rand()
      else printf "%d,%.2f,%.1f,%s\n", i, rh, t, fixed
    }
  }' >"$2"
}

best() { sort -g | head -n 1; }
rate() { awk -v n="$records" -v s="$1" 'BEGIN { printf "%.0f", n / s }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
