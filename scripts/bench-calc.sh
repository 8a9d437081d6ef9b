#!/bin/sh
# The speed goals of kalidrox-calc and KALIDROX, measured side by side on
# this machine:
#   a 1,000,000-row sweep of I in each format to /dev/null at least 0.7 times
#     the rate of the solver alone on all cores;
#   a single run at most 1.3 times the wall time of /bin/true;
#   KALIDROX's first frame at most 1.2 times printf writing the same bytes
#     into the same kind of terminal;
#   the solver at most 1.3 times its chained floor (the exponentials,
#     logarithms and square roots it evaluates, with its own arguments,
#     chained as its data flow chains them), on the worked example and on
#     1,000 sampled data sets;
#   a solve and a sensitivity table at most 1.15 times their computations
#     times one run of the solver;
#   the reading of a single run's 27 texts at most 0.5 times the solver.
# Each figure sets measurements taken close together in time beside each
# other, and gives the median of several: on a shared machine the load
# changes from one second to the next, and one round taken at a bad moment
# moves a median little. ROUNDS (default 5) sets how many rounds of sweeps.
#
# The programs that are timed, and the one that times the solver alone, run
# from copies written in one piece, as a package manager writes what it
# installs: the linker writes a program in small pieces, and the kernel
# then keeps it in small pages, which here cost a start up to 100 us and a
# sweep up to 10 % more, by chance, differently for each build.
set -eu
build_dir=${1:-build}
rounds=${ROUNDS:-5}
bench="$build_dir/bench"

copies=$(mktemp -d)
results="$copies/results"
trap 'rm -rf "$copies"' EXIT
for program in "$build_dir/src/calc/cli/kalidrox-calc" "$build_dir/src/app/kalidrox" \
  "$bench/calc/run/calc_sweep_benchmark" "$bench/thermal/thermal_bench" \
  "$bench/calc/run/calc_question_price_benchmark"; do
  cat "$program" >"$copies/${program##*/}"
  chmod +x "$copies/${program##*/}"
done
export KALIDROX_CALC_PROGRAM="$copies/kalidrox-calc" KALIDROX_PROGRAM="$copies/kalidrox"

# The lines of benchmark program $1 (a path) as CSV with its header:
# name,iterations,real_time,cpu_time,time_unit,bytes_per_second,
# items_per_second,...,counters.
measure() {
  "$1" --benchmark_filter="$2" --benchmark_format=csv 2>/dev/null
}

# The solver alone on the most threads (all cores), in rows per second.
solver_rate() {
  measure "$copies/calc_sweep_benchmark" 'BM_SolverAlone' | awk -F, '$1 ~ /^"BM_SolverAlone/ {
    split($1, name, "threads:")
    threads = name[2] + 0
    if (threads >= most) { most = threads; rate = $7 }
  } END { print rate }'
}

# Counter `$1` of the one benchmark in the CSV on standard input.
counter() {
  awk -F, -v name="$1" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "\"" name "\"") column = i; next }
    { print $column }'
}

# The median of the numbers on standard input, one per line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Rounds of the three sweeps, each round between two runs of the solver
# alone: a row "format round rate" for each sweep, "solver round rate"
# before it.
round=1
echo "solver 1 $(solver_rate)" >>"$results"
while [ "$round" -le "$rounds" ]; do
  measure "$bench/calc/cli/calc_program_benchmark" 'BM_SweepProgram' |
    awk -F, -v round="$round" '$1 ~ /^"BM_SweepProgram/ { split($1, name, "/"); print name[2], round, $7 }' >>"$results"
  round=$((round + 1))
  echo "solver $round $(solver_rate)" >>"$results"
done

echo "kalidrox-calc, sweep of I over 1,000,000 values on all cores (median of $rounds rounds):"
solver=$(awk '$1 == "solver" { print $3 }' "$results" | median)
printf '  %-24s %6.2f M rows/s\n' "solver alone" "$(echo "$solver" | awk '{ print $1 / 1e6 }')"
for format in csv json report; do
  # Each sweep beside the solver alone just before and just after it.
  ratio=$(awk -v format="$format" '$1 == "solver" { solver[$2] = $3 } $1 == format { rate[$2] = $3 }
    END { for (r in rate) print rate[r] / ((solver[r] + solver[r + 1]) / 2) }' "$results" | median)
  rate=$(awk -v format="$format" '$1 == format { print $3 }' "$results" | median)
  echo "$format $rate $ratio" | awk '{
    printf "  %-24s %6.2f M rows/s  %.2fx the solver  (goal: at least 0.7x)\n", $1 " to /dev/null", $2 / 1e6, $3
  }'
done

# The rows "name label program_ms reference_ms ratio" of the benchmarks of
# program $1 that match $2; the labels have no commas.
ratios() {
  measure "$1" "$2" | awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
    { gsub(/"/, ""); print $1 "," $column["label"] "," $column["\"program_ms\""] "," \
        $column["\"reference_ms\""] "," $column["\"ratio\""] }'
}

echo "the solver beside its floor, per computation (each pair timed in turns in one run):"
ratios "$copies/thermal_bench" 'BM_SolverBeside' | awk -F, '{
  floor = $1 ~ /Chained/ ? "chained floor" : "independent floor"
  goal = $1 ~ /Chained/ ? "  (goal: at most 1.3x)" : ""
  printf "  %-31s %6.2f us, %-17s %6.2f us: %.2fx%s\n", $2, $3 * 1e3, floor, $4 * 1e3, $5, goal
}'

echo "questions beside the solver (each pair timed in turns in one run):"
ratios "$copies/calc_question_price_benchmark" 'Beside' | awk -F, '{
  if ($1 ~ /ItsComputations/) {
    what = "the solver alone on the same data sets"; goal = ""
  } else if ($1 ~ /Reading|Preparation/) {
    what = "one solver run"; goal = $1 ~ /Reading/ ? "  (goal: at most 0.5x)" : ""
  } else {
    what = "its computations x one solver run"; goal = "  (goal: at most 1.15x)"
  }
  if ($1 ~ /^BM_SolveBeside/) name = "solve for " $2
  else if ($1 ~ /^BM_Sensitivity/) name = "sensitivity table"
  else if ($1 ~ /^BM_Reading/) name = "reading of the 27 texts"
  else name = "whole preparation"
  printf "  %-23s %7.2f us beside %s %7.2f us: %.2fx%s\n", name, $3 * 1e3, what, $4 * 1e3, $5, goal
}'

single=$(measure "$bench/calc/cli/calc_program_benchmark" 'BM_SingleRunBesideTrue')
echo "$(echo "$single" | counter program_ms) $(echo "$single" | counter reference_ms) $(echo "$single" | counter ratio)" | awk '{
  printf "a single run of the worked example: %.0f us, /bin/true %.0f us: %.2fx  (goal: at most 1.3x)\n",
    $1 * 1e3, $2 * 1e3, $3
}'

frame=$(measure "$bench/app/first_frame_benchmark" 'BM_TitleScreenBesidePrintf')
echo "$(echo "$frame" | counter program_ms) $(echo "$frame" | counter reference_ms) $(echo "$frame" | counter ratio)" | awk '{
  printf "KALIDROX to its title screen: %.2f ms, printf of its bytes %.2f ms: %.2fx  (goal: at most 1.2x)\n",
    $1, $2, $3
}'
withfile=$(measure "$bench/app/first_frame_benchmark" 'BM_TitleScreenWithDataFileBesideWithout')
echo "$(echo "$withfile" | counter program_ms) $(echo "$withfile" | counter reference_ms) $(echo "$withfile" | counter ratio)" | awk '{
  printf "KALIDROX with a data file to its title screen: %.2f ms, without %.2f ms: %.2fx  (goal: at most 1.1x)\n",
    $1, $2, $3
}'
echo "(single run and first frames: medians of runs taken in turn with their reference, and of the ratios of the pairs)"

# The studies of the worked example beside what they are held to.
study="$bench/calc/cli/calc_study_benchmark"
tolerance=$(measure "$study" 'BM_ToleranceBesideSweep')
echo "$(echo "$tolerance" | counter program_ms) $(echo "$tolerance" | counter reference_ms) $(echo "$tolerance" | counter ratio)" | awk '{
  printf "--tolerance, 100,000 samples: %.1f ms, a 100,000-row sweep %.1f ms: %.2fx  (goal: at most 1.1x)\n",
    $1, $2, $3
}'
check=$(measure "$study" 'BM_PhysicsCheckBesideSingleRun')
echo "$(echo "$check" | counter program_ms) $(echo "$check" | counter reference_ms) $(echo "$check" | counter ratio)" | awk '{
  printf "--physics-check of the worked example: %.0f us, a single run %.0f us: %.2fx\n", $1 * 1e3, $2 * 1e3, $3
}'
