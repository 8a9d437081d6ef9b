#!/bin/sh
# The speed goals of kalidrox-calc and KALIDROX, measured side by side on
# this machine (a busy machine shows in every figure alike):
#   a 1,000,000-row sweep of I in each format to /dev/null at least 0.7 times
#     the rate of the solver alone on all cores;
#   a single run at most 1.3 times the wall time of /bin/true;
#   KALIDROX's first frame at most 1.2 times printf writing the same bytes
#     into the same kind of terminal.
set -eu
build_dir=${1:-build}
bench="$build_dir/bench"

# The benchmark's lines as CSV, without its header: name,iterations,
# real_time,cpu_time,time_unit,bytes_per_second,items_per_second,...
measure() {
  program=$1
  filter=$2
  "$bench/$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
    sed -n 's/^"\([^"]*\)"/\1/p'
}

# Items per second of the benchmarks whose names match.
rate() { awk -F, -v name="$2" '$1 ~ name { print $7 }' "$1"; }
# Real time in seconds of the benchmarks whose names match.
seconds() {
  awk -F, -v name="$2" '$1 ~ name {
    scale = $5 == "ns" ? 1e-9 : $5 == "us" ? 1e-6 : $5 == "ms" ? 1e-3 : 1
    print $3 * scale
  }' "$1"
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT

# The solver alone before and after the sweeps, so that a change in the
# machine's load shows in the figure they are set beside.
measure calc/calc_sweep_benchmark 'BM_SolverAlone' >>"$results"
measure calc/calc_program_benchmark 'BM_SweepProgram' >>"$results"
measure calc/calc_sweep_benchmark 'BM_SolverAlone' >>"$results"
measure calc/calc_program_benchmark 'BM_TrueRun|BM_SingleRun' >>"$results"
measure app/first_frame_benchmark '.' >>"$results"

# The solver alone on the most threads, all cores (before and after).
solver=$(awk -F, '$1 ~ /^BM_SolverAlone/ {
  split($1, name, "threads:")
  threads = name[2] + 0
  if (threads > most) { most = threads; sum = 0; n = 0 }
  if (threads == most) { sum += $7; n++ }
} END { print sum / n }' "$results")
echo "kalidrox-calc, sweep of I over 1,000,000 values on all cores:"
printf '  %-24s %6.2f M rows/s\n' "solver alone" "$(echo "$solver" | awk '{ print $1 / 1e6 }')"
for format in csv json report; do
  sweep=$(rate "$results" "^BM_SweepProgram/$format/")
  echo "$format $sweep $solver" | awk '{
    printf "  %-24s %6.2f M rows/s  %.2fx the solver  (goal: at least 0.7x)\n",
      $1 " to /dev/null", $2 / 1e6, $2 / $3
  }'
done

single=$(seconds "$results" '^BM_SingleRun')
true_run=$(seconds "$results" '^BM_TrueRun')
echo "$single $true_run" | awk '{
  printf "a single run of the worked example: %.0f us, /bin/true %.0f us: %.2fx  (goal: at most 1.3x)\n",
    $1 * 1e6, $2 * 1e6, $1 / $2
}'

frame=$(seconds "$results" '^BM_StartToTitleScreen.*_median$')
printf_frame=$(seconds "$results" '^BM_PrintfOfTheTitleScreen.*_median$')
echo "$frame $printf_frame" | awk '{
  printf "KALIDROX to its title screen: %.2f ms, printf of its bytes %.2f ms: %.2fx  (goal: at most 1.2x)\n",
    $1 * 1e3, $2 * 1e3, $1 / $2
}'
