#!/usr/bin/env bash
# Instructions (callgrind, deterministic) and peak memory of whole requests through the
# loaded plug-in, against a bare SAX parse of the same bytes:
#   - per added payload byte, from a small to a larger statement, request / bare parse;
#   - start-up: load, initialise and the first request of a one-partner statement;
#   - peak RSS growth per added payload byte.
# usage: bench/instructions.sh [BUILD_DIR] [CLEAN_PARTNERS] [FULL_PARTNERS]   (defaults: build 100 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cleanN=${2:-100}
fullN=${3:-10}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

request=("$build/tests/recorded/record_request" "$build/comp/liboskayuq2_zaru.so" "$root/host/data/steuernummer-definitionen.json")
parse=("$build/bench/sax_parse")

statement() {  # kind partners -> file
    local f="$tmp/$1-$2.xml"
    if [ "$1" = clean ]; then
        python3 "$root/tools/gen_payload.py" --partners "$2" --out "$f"
    else
        "$build/tools/gen_full_payload" --partners "$2" -o "$f"
    fi
    echo "$f"
}
instructions() {  # a failed run stops the script with its message, so no figure of a partial run is shown
    if ! valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" "$@" >/dev/null 2>"$tmp/cg.err"; then
        grep -v '^==' "$tmp/cg.err" >&2
        echo "instructions.sh: $* failed" >&2
        return 1
    fi
    awk '/^(summary|totals):/ {print $2; exit}' "$tmp/cg.out"
}
peak_kb() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
}

printf '%-6s %9s %9s %14s %14s %10s %12s\n' kind partners bytes request_Ir parse_Ir req_rss_kB parse_rss_kB
declare -A ir bytes rss pir
for kind in clean full; do
    big=$cleanN; [ $kind = full ] && big=$fullN
    for n in 1 "$big"; do
        f=$(statement $kind "$n")
        k=$kind-$n
        bytes[$k]=$(stat -c %s "$f")
        ir[$k]=$(instructions "${request[@]}" "$f")
        pir[$k]=$(instructions "${parse[@]}" "$f")
        rss[$k]=$(peak_kb "${request[@]}" "$f")
        prss=$(peak_kb "${parse[@]}" "$f")
        printf '%-6s %9s %9s %14s %14s %10s %12s\n' $kind "$n" "${bytes[$k]}" "${ir[$k]}" "${pir[$k]}" "${rss[$k]}" "$prss"
    done
    db=$(( bytes[$kind-$big] - bytes[$kind-1] ))
    awk -v r=$(( ir[$kind-$big] - ir[$kind-1] )) -v p=$(( pir[$kind-$big] - pir[$kind-1] )) -v b=$db \
        -v m=$(( (rss[$kind-$big] - rss[$kind-1]) * 1024 )) -v k=$kind \
        'BEGIN { printf "%s, per added byte: request %.0f Ir, bare parse %.0f Ir, ratio %.1fx; peak RSS +%.1f bytes\n", k, r/b, p/b, r/p, m/b }'
done
echo "start-up (load, initialise, first request of clean-1): ${ir[clean-1]} Ir, peak RSS ${rss[clean-1]} kB"
