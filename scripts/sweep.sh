#!/usr/bin/env bash
# Finds tests that lean on their order or on what an earlier test left behind:
#   scripts/sweep.sh [build folder] [-j n] [-R regex] [-E regex] [-L label]
# (default build-asan, 3 at a time; -R/-E/-L choose tests as ctest does, e.g. -L tsan on
# build-tsan). Takes every test program ctest knows, with its command line, working folder and
# environment from `ctest --show-only=json-v1` (namespace wrappers and arguments kept), and runs
#   1. each GoogleTest program whole with --gtest_shuffle --gtest_repeat=3,
#   2. each of its tests alone with its own --gtest_filter
# (a QtTest program: whole three times, then each test function by its name). Tests that are
# neither (corpora, scripts, renderers) are left to ctest, and so is a program a script starts
# with arguments of its own (a run in several phases). The fixtures the chosen tests need are
# made first. One line per run (result, program, test, log), then a summary; fails when any run
# failed. Logs stay in <build folder>/sweep/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-asan
jobs=3
select=()
while [ $# -gt 0 ]; do
    case $1 in
        -j) jobs=$2; shift 2 ;;
        -j*) jobs=${1#-j}; shift ;;
        -R | -E | -L) select+=("$1" "$2"); shift 2 ;;
        -h | --help) sed -n '2,14p' "$0"; exit 0 ;;
        -*) echo "sweep: unknown option $1" >&2; exit 2 ;;
        *) build=$1; shift ;;
    esac
done
if [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "sweep: $build is not a configured build folder" >&2
    exit 2
fi
build=$(cd "$build" && pwd)

source scripts/testlib.sh

out=$build/sweep
rm -rf "$out"
mkdir -p "$out/logs"
(cd "$build" && ctest --show-only=json-v1 "${select[@]}") >"$out/tests.json"

# One record per test (files under sweep/tests/<n>: name, dir, timeout, setup, and env and command
# with their words NUL-separated), from one pass of jq that writes a shell-quoted call per test.
record() {  # record <n> <name> <dir> <timeout> <count> <env...> <count> <setup...> <command...>
    local t n
    printf -v t '%s/tests/%04d' "$out" "$1"
    mkdir -p "$t"
    printf '%s\n' "$2" >"$t/name"
    printf '%s\n' "$3" >"$t/dir"
    printf '%s\n' "$4" >"$t/timeout"
    shift 4
    n=$1
    shift
    : >"$t/env"
    for ((; n > 0; n--)); do printf '%s\0' "$1" >>"$t/env"; shift; done
    n=$1
    shift
    : >"$t/setup"
    for ((; n > 0; n--)); do printf '%s\n' "$1" >>"$t/setup"; shift; done
    : >"$t/command"
    for a in "$@"; do printf '%s\0' "$a" >>"$t/command"; done
}
mkdir -p "$out/tests"
eval "$(jq -r --arg build "$build" '
    def prop($n): (.properties // []) | map(select(.name == $n)) | (.[0].value // null);
    .tests | to_entries[] | .key as $i | .value |
    (prop("ENVIRONMENT") // []) as $env | (prop("FIXTURES_SETUP") // []) as $setup |
    ["record", ($i | tostring), .name, (prop("WORKING_DIRECTORY") // $build),
     ((prop("TIMEOUT") // 1500) | floor | tostring),
     ($env | length | tostring)] + $env + [($setup | length | tostring)] + $setup + (.command // []) | @sh
' "$out/tests.json")"

# The kind of a program: gtest, qttest or other.
program_kind() {
    if grep -qaF -e '--gtest_list_tests' "$1" 2>/dev/null; then
        echo gtest
    elif grep -qaF -e 'qExec' "$1" 2>/dev/null && grep -qaF -e '-functions' "$1" 2>/dev/null; then
        echo qttest
    else
        echo other
    fi
}

# run_job <job file>: runs one command and appends its line to the results (and prints it). The
# file holds, NUL-separated: time-out, "program TAB test", log, working folder, the number of
# environment entries, those entries, then the command's words.
run_job() {
    local -a f
    mapfile -d '' f <"$1"
    local limit=${f[0]} what=${f[1]} log=${f[2]} dir=${f[3]} nenv=${f[4]} rc=0 result detail
    local -a envs=("${f[@]:5:nenv}") cmd=("${f[@]:5+nenv}")
    (cd "$dir" && env ${envs[@]+"${envs[@]}"} timeout -k 30 "$limit" "${cmd[@]}") >"$log" 2>&1 </dev/null || rc=$?
    detail=
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
        result=TIMEOUT
    elif [ "$rc" -ne 0 ]; then
        result=FAIL
    elif grep -q '^\[==========\] 0 tests from' "$log"; then
        result=FAIL
        detail="ran no test"
    else
        result=PASS
    fi
    if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|WARNING: ThreadSanitizer|runtime error:' "$log"; then
        detail="sanitizer report${detail:+; $detail}"
        [ "$result" = PASS ] && result=FAIL
    fi
    if [ "$result" != PASS ]; then
        local failed seed
        failed=$(sed -nE 's/^\[  FAILED  \] ([^ ]+\.[^ ]+)( \(.*\))?$/\1/p' "$log" | sort -u | tr '\n' ' ')
        seed=$(sed -nE "s/^Note: Randomizing tests' orders with a seed of ([0-9]+) .*/\1/p" "$log" | head -n 1)
        [ -n "$failed" ] && detail="${detail:+$detail; }failed: ${failed% }"
        [ -n "$seed" ] && detail="${detail:+$detail; }seed $seed"
    fi
    local line
    line=$(printf '%-7s %s\t%s' "$result" "${what%%$'\t'*}" "${what#*$'\t'}")
    if [ "$result" != PASS ]; then line+=$'\t'"$log${detail:+ ($detail)}"; fi
    printf '%s\n' "$line" >>"$SWEEP_RESULTS"
    printf '%s\n' "$line"
}
export -f run_job

# make_job <what: program TAB test> <timeout> <log name> <extra argument...>: a job for the test
# whose record is loaded (t_dir, t_env, t_cmd).
njobs=0
make_job() {
    local what=$1 limit=$2 logname=$3
    shift 3
    local job
    printf -v job '%s/jobs/%05d' "$out" "$njobs"
    njobs=$((njobs + 1))
    printf '%s\0' "$limit" "$what" "$out/logs/$logname.log" "$t_dir" "${#t_env[@]}" ${t_env[@]+"${t_env[@]}"} \
        "${t_cmd[@]}" "$@" >"$job"
}
load_test() {  # load_test <test record>: t_name, t_dir, t_timeout, t_kind, t_env, t_cmd
    local t=$1
    t_name=$(<"$t/name")
    t_dir=$(<"$t/dir")
    t_timeout=$(<"$t/timeout")
    t_kind=$(<"$t/kind")
    mapfile -d '' t_env <"$t/env"
    mapfile -d '' t_cmd <"$t/command"
}

# The program a command runs: its last word that is a file of the build folder. Flags may
# follow it; anything else means a script hands it arguments of its own.
program_of() {
    local -a cmd
    local i
    mapfile -d '' cmd <"$1/command"
    for ((i = ${#cmd[@]} - 1; i >= 0; i--)); do
        case ${cmd[i]} in
            -*) continue ;;
        esac
        if [ -f "${cmd[i]}" ] && [ -x "${cmd[i]}" ] && [[ $(realpath "${cmd[i]}") == "$build"/* ]]; then
            echo "${cmd[i]}"
        fi
        return
    done
}

# Fixtures first (ctest runs their set-up tests before the tests that need them).
setups=()
for t in "$out"/tests/*; do
    if [ -s "$t/setup" ]; then setups+=("$(<"$t/name")"); fi
done
if [ ${#setups[@]} -gt 0 ]; then
    echo "fixtures: ${setups[*]}"
    regex=$(printf '^%s$|' "${setups[@]}")
    (cd "$build" && ctest --output-on-failure -R "${regex%|}") >"$out/logs/fixtures.log" 2>&1 || {
        echo "sweep: the fixtures failed, see $out/logs/fixtures.log" >&2
        exit 1
    }
fi

# The list of each program's tests, taken through its own command line (in parallel).
list_tests() {  # list_tests <test record> <kind>
    local t=$1 kind=$2 dir limit
    local -a cmd envs
    mapfile -d '' cmd <"$t/command"
    mapfile -d '' envs <"$t/env"
    dir=$(<"$t/dir")
    if [ "$kind" = gtest ]; then
        (cd "$dir" && env ${envs[@]+"${envs[@]}"} timeout -k 10 300 "${cmd[@]}" --gtest_list_tests) >"$t/listing" 2>"$t/listing.err" </dev/null || return 0
        # "Suite." then "  Test" lines (a "  # GetParam() = ..." note may follow either).
        awk '/^[A-Za-z_][A-Za-z0-9_\/]*\.( .*)?$/ { sub(/ .*/, ""); suite = $0; next }
             suite != "" && /^  [A-Za-z_0-9\/]+( .*)?$/ { sub(/^  /, ""); sub(/ .*/, ""); if ($0 !~ /^DISABLED_/ && suite !~ /^DISABLED_/) print suite $0; next }
             { suite = "" }' "$t/listing" >"$t/list"
    else
        (cd "$dir" && env ${envs[@]+"${envs[@]}"} timeout -k 10 300 "${cmd[@]}" -functions) >"$t/listing" 2>"$t/listing.err" </dev/null || return 0
        sed -nE 's/^([A-Za-z_][A-Za-z0-9_]*)\(\)$/\1/p' "$t/listing" >"$t/list"
    fi
}
export -f list_tests

skipped=()
swept=()
for t in "$out"/tests/*; do
    name=$(<"$t/name")
    [ -s "$t/setup" ] && continue
    if [ ! -s "$t/command" ]; then
        echo missing >"$t/kind"
        swept+=("$t")
        continue
    fi
    program=$(program_of "$t")
    kind=other
    if [ -n "$program" ]; then
        kind=$(program_kind "$program")
    else
        mapfile -d '' cmd <"$t/command"
        for c in "${cmd[@]}"; do
            if [ -f "$c" ] && [[ $(realpath "$c") == "$build"/* ]] && [ "$(program_kind "$c")" != other ]; then
                kind=script
            fi
        done
    fi
    echo "$kind" >"$t/kind"
    case $kind in
        gtest | qttest) swept+=("$t") ;;
        script) skipped+=("$name (a script gives the program its arguments)") ;;
        *) skipped+=("$name (no GoogleTest or QtTest program)") ;;
    esac
done

for t in "${swept[@]}"; do
    kind=$(<"$t/kind")
    [ "$kind" = missing ] || printf '%s\0%s\0' "$t" "$kind"
done | xargs -0 -r -n 2 -P "$jobs" bash -c 'list_tests "$1" "$2"' _

# Whole runs first (the longest), then each test alone.
mkdir -p "$out/jobs"
failed_setup=0
for t in "${swept[@]}"; do
    load_test "$t"
    if [ "$t_kind" = missing ]; then
        printf 'MISSING %s\t(program not built)\n' "$t_name" | tee -a "$out/results"
        failed_setup=1
        continue
    fi
    if [ ! -s "$t/list" ]; then
        printf 'FAIL    %s\tlisting its tests\t%s\n' "$t_name" "$t/listing.err" | tee -a "$out/results"
        failed_setup=1
        continue
    fi
    if [ "$t_kind" = gtest ]; then
        make_job "$t_name"$'\t'"(shuffled x3)" $((t_timeout * 3)) "$t_name.shuffled" --gtest_shuffle --gtest_repeat=3
    else
        # QtTest has no shuffle: three whole runs one after another.
        t_cmd=(sh -c 'for i in 1 2 3; do "$@" || exit; done' sh "${t_cmd[@]}")
        make_job "$t_name"$'\t'"(whole x3)" $((t_timeout * 3)) "$t_name.whole"
    fi
done
for t in "${swept[@]}"; do
    [ -s "$t/list" ] || continue
    load_test "$t"
    while read -r test; do
        if [ "$t_kind" = gtest ]; then
            make_job "$t_name"$'\t'"$test" "$t_timeout" "$t_name.${test//\//_}" "--gtest_filter=$test"
        else
            make_job "$t_name"$'\t'"$test" "$t_timeout" "$t_name.$test" "$test"
        fi
    done <"$t/list"
done

echo "sweep: $build, ${#swept[@]} programs, $njobs runs, $jobs at a time"
start=$SECONDS
touch "$out/results"
export SWEEP_RESULTS=$out/results
find "$out/jobs" -mindepth 1 -maxdepth 1 -type f -print0 | sort -z |
    xargs -0 -r -n 1 -P "$jobs" bash -c 'run_job "$1"' _ || true

echo
echo "---- sweep summary: $build ----"
printf '%-40s %-14s %s\n' program "shuffled x3" "alone (passed/run)"
for t in "${swept[@]}"; do
    name=$(<"$t/name")
    whole=$(awk -F'\t' -v n="$name" '{ split($1, a, " +"); if (a[2] == n && $2 ~ /^\((shuffled|whole) x3\)$/) print a[1] }' "$out/results")
    runs=$(awk -F'\t' -v n="$name" '{ split($1, a, " +"); if (a[2] == n && $2 !~ /^\(/) print a[1] }' "$out/results")
    passed=$(grep -c '^PASS$' <<<"$runs" || true)
    total=$(grep -c . <<<"$runs" || true)
    printf '%-40s %-14s %s/%s\n' "$name" "${whole:-MISSING}" "$passed" "$total"
done
if [ ${#skipped[@]} -gt 0 ]; then
    echo "---- left to ctest ----"
    printf '%s\n' "${skipped[@]}"
fi
bad=$(grep -v '^PASS ' "$out/results" || true)
echo "---- $(grep -c . "$out/results" || true) runs in $((SECONDS - start)) s; not passed: $(grep -c . <<<"$bad" || true) ----"
if [ -n "$bad" ]; then
    printf '%s\n' "$bad"
    exit 1
fi
exit "$failed_setup"
