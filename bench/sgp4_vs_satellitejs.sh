#!/usr/bin/env bash
# SGP4 speed beside satellite.js 7.2 on the same workloads, in one run: one position and
# look angles from Paris per minute through 48 hours (ISS from the sample file), and the
# whole job of reading bench/data/catalogue-1000.txt and finding every satellite's next pass.
# Usage: bench/sgp4_vs_satellitejs.sh SATJS_FOLDER
#   SATJS_FOLDER: a folder outside the repository where
#   `npm init -y && npm install satellite.js@7.2` was run.
# Prints the Google Benchmark figures, then satellite.js's own figures: processor time per
# position (comparable with the benchmark's CPU column) and per sweep of the catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
satjs=${1:?usage: $0 SATJS_FOLDER}
references=${SATJS_BENCH_FOLDER:-$PWD/../shared/bench}
[ -d "$satjs/node_modules/satellite.js" ] || { echo "no satellite.js in $satjs" >&2; exit 2; }
cp "$references/satjs-bench.mjs" "$references/satjs-sweep.mjs" "$satjs/"

${BENCH_BUILD:-build}/bench/bench_sgp4 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
times=$(mktemp)
trap 'rm -f "$times"' EXIT
TIMEFORMAT='%U %S'
{ time node "$satjs/satjs-bench.mjs" "$PWD/resources/amateur.txt"; } 2>"$times"
awk '{printf "satellite.js 7.2: %.0f ns CPU per position and look angles (3 runs of 2,000,000)\n",
      ($1 + $2) * 1e9 / 6e6}' "$times"
node "$satjs/satjs-sweep.mjs" "$PWD/bench/data/catalogue-1000.txt"
