#!/bin/bash
# The Calculate roads of this checkout against another commit's, built the same way on this
# machine: interleaved runs, each in a process of its own (from one build or process to the next,
# where the code lies moves a road's time by a fifth either way, so one run is no measurement),
# and the instructions of one Calculate, which do not move. The other commit is checked out
# beside this one (git worktree) under /tmp.
# Usage: bench/compare_roads.sh COMMIT [ROUNDS] [BUILD_TYPE]   (defaults: 12, RelWithDebInfo)
# Needs valgrind for the instructions. Builds into /tmp/tessavel-roads-*; not run by the tests.
set -euo pipefail
base=$1
rounds=${2:-12}
type=${3:-RelWithDebInfo}
here=$(cd "$(dirname "$0")/.." && pwd)
work=/tmp/tessavel-roads-$(git -C "$here" rev-parse --short "$base")
[ -d "$work/src" ] || git -C "$here" worktree add --detach "$work/src" "$base" >/dev/null
build() {  # source folder, build folder
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE="$type" -DTESSAVEL_QT=OFF -DTESSAVEL_TESTS=OFF \
    -DTESSAVEL_BENCH=ON >/dev/null
  cmake --build "$2" -j"$(nproc)" --target tessavel_core_bench >/dev/null
}
build "$work/src" "$work/build-$type"
build "$here" "$work/head-$type"
before=$work/build-$type/bench/tessavel_core_bench
after=$work/head-$type/bench/tessavel_core_bench

# Road names as both generations of the benchmark spell them: BM_ToDateRoad, RunRoad/ToDate.
roads='BM_ToDateRoad$|BM_FromDateRoad$|BM_SpanRoad$|RunRoad/'
times=$(mktemp)
for round in $(seq "$rounds"); do
  for side in before after; do
    "${!side}" --benchmark_filter="$roads" --benchmark_repetitions=2 --benchmark_min_time=0.03 \
      2>/dev/null | awk -v side="$side" -v round="$round" \
      '/^(BM_|RunRoad)/ && !/_(mean|median|stddev|cv) / {
         name = $1; sub(/^BM_/, "", name); sub(/Road$/, "", name); sub(/^RunRoad\//, "", name)
         print side, round, name, $2 }' >>"$times"
  done
done

instructions() {  # binary, road as the binary names it
  valgrind --tool=callgrind --callgrind-out-file=/tmp/tessavel-roads.cg "$1" \
    --benchmark_filter="$2" --benchmark_min_time=0.05 >/dev/null 2>&1
  callgrind_annotate --inclusive=yes --tree=caller /tmp/tessavel-roads.cg 2>/dev/null |
    grep -B1 -E '\*  [^ ]*:tessavel::Calculate\(' | head -1 |
    perl -ne 'if (/^\s*([\d,]+).*\((\d[\d,]*)x\)/) { ($a,$b)=($1,$2); s/,//g for $a,$b; printf "%.0f", $a/$b }'
}
counts=$(mktemp)
for side in before after; do
  list=$("${!side}" --benchmark_list_tests 2>/dev/null)
  for name in $(awk '{print $3}' "$times" | sort -u); do
    if grep -qx "RunRoad/$name" <<<"$list"; then
      spelled="^RunRoad/$name\$"
    elif grep -qx "BM_${name}Road" <<<"$list"; then
      spelled="^BM_${name}Road\$"
    else
      continue
    fi
    echo "$side $name $(instructions "${!side}" "$spelled")" >>"$counts"
  done
done

python3 - "$times" "$counts" "$base" "$type" <<'EOF'
import collections, statistics, sys
times, counts, base, kind = sys.argv[1:]
best = collections.defaultdict(lambda: collections.defaultdict(list))
order = []
for line in open(times):
    side, round_, name, ns = line.split()
    best[(side, name)][round_].append(float(ns))
    if name not in order:
        order.append(name)
instr = {}
for line in open(counts):
    parts = line.split()
    if len(parts) == 3 and parts[2]:
        instr[(parts[0], parts[1])] = int(parts[2])
def row(side, name):
    rounds = best.get((side, name))
    if not rounds:
        return None
    return statistics.median(min(v) for v in rounds.values())
print(f"{kind}; medians over processes of each process's best, ns; instructions of one Calculate")
print(f"{'road':22} {base[:10]:>10} {'now':>7} {'now/then':>9}   instructions then -> now   now / days road")
days = row("after", "ToDate")
days_instr = instr.get(("after", "ToDate"))
for name in order:
    then, now = row("before", name), row("after", name)
    ratio = f"{now / then:9.2f}" if then and now else " " * 9
    i_then, i_now = instr.get(("before", name)), instr.get(("after", name))
    i_text = f"{i_then or '-':>6} -> {i_now or '-':<6}"
    share = f"{now / days:.2f}x time, {i_now / days_instr:.2f}x instr" if now and i_now else ""
    then_text = f"{then:10.0f}" if then else f"{'-':>10}"
    print(f"{name:22} {then_text} {now:7.0f} {ratio}   {i_text}            {share}")
EOF
rm -f "$times" "$counts"
