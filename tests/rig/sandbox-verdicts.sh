#!/usr/bin/env bash
# sandbox-verdicts.sh FOLDER: what scripts/lib/sandbox makes of the ways in which hostexit.exe, in FOLDER, ends. Only a
# run whose tests all passed and whose one fault is the host's loader failing at the exit counts as passed for it.
set -uo pipefail
folder=$1
sandbox=$(dirname "$0")/../../scripts/lib/sandbox
note="only the host's loader failed at its exit"

failures=0
# expect STATUS NOTED ENDING [OPTION...]: the sandbox's status, and whether it says that it passed over the loader.
expect() {
    local expected=$1 noted=$2 output status=0 said=no
    shift 2
    output=$("$sandbox" "$folder" hostexit.exe "$@" 2>&1) || status=$?
    [[ $output != *"$note"* ]] || said=yes
    if [ "$status" = "$expected" ] && [ "$said" = "$noted" ]; then
        echo "ok: $*: status $status"
        return
    fi
    echo "FAILED: $*: status $status, not $expected; the note given: $said, not $noted"
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
}

# shows ENDING TEXT: the program's own error output reaches the sandbox's, whatever the verdict.
shows() {
    local errors
    errors=$("$sandbox" "$folder" hostexit.exe "$1" 2>&1 >/dev/null) || true
    if [[ $errors == *"$2"* ]]; then
        echo "ok: $1: shows \"$2\""
        return
    fi
    echo "FAILED: $1: the error output lacks \"$2\""
    sed 's/^/    /' <<<"$errors"
    failures=$((failures + 1))
}

expect 0 yes passed
expect 0 no clean
expect 1 no failed-clean
expect 127 no failed
expect 127 no unfinished
expect 127 no reported
expect 127 no silent
expect 127 no passed --gtest_filter=Nothing.Here
# The results count a disabled test among their tests, though it never ran; it counts where it was asked to run.
expect 127 no unrun --gtest_filter=Nothing.Here
expect 0 yes rerun --gtest_filter=Nothing.Here
expect 5 no crashed
shows passed "Inconsistency detected by ld.so"
shows reported "terminate called after throwing"
# Only there would a crash keep the loader's failure after it from being passed over.
shows watched "Crash with code c0000005"

[ $failures = 0 ]
