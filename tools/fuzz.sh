#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each one for a while on seed corpora made from
# data/. Usage: tools/fuzz.sh [seconds per target] [target ...]   (default 10 s, every target)
# A crash stops the run: the input that caused it is left in build/fuzz/findings/<target>/.
# For a long run by hand: tools/fuzz.sh 3600, or run one binary with -runs=1000000.
set -euo pipefail
cd "$(dirname "$0")/.."
REELBAY_SETUP_FUZZ=1 tools/setup.sh
seconds="${1:-10}"
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_all

bin=build/fuzz/fuzz
work=build/fuzz/corpus
rm -rf "$work"
mkdir -p "$work"

# seed <target> <file>...: copy files into the target's corpus; with PREFIX set, each file is
# written once per prefix byte (targets that pick their input kind by the first byte).
seed() {
    local target="$1"
    shift
    mkdir -p "$work/$target"
    local f n=0
    for f in "$@"; do
        n=$((n + 1))
        if [ -n "${PREFIX:-}" ]; then
            local p
            for p in $PREFIX; do
                { printf "\\x$p"; cat "$f"; } >"$work/$target/$n-$p"
            done
        else
            cp "$f" "$work/$target/$n"
        fi
    done
}
samples="$work/samples"
mkdir -p "$samples"
printf '{"GameDataCurrentLevel": 3, "GameDataMaxLevel": 4, "PlayerCoins": 120, "Save": "{\\"levelUpUniqueCount\\":2}"}' >"$samples/store.json"
printf '{"levelUpUniqueCount":3}' >"$samples/save.json"
# Values the JSON library refuses whole: a number past a double, Latin-1 text, a lone surrogate.
printf '{"GameDataMaxLevel": 4, "PlayerCoins": 1e400, "Name": "caf\xe9", "Odd": "\\ud800"}' >"$samples/store-bad.json"
printf '{"levelUpUniqueCount":2,"later":1e400,"text":"caf\xe9"}' >"$samples/save-bad.json"
printf '# a tap, a key, a level\n1 level 1\n30 press 360 900\n31 release 360 900\n40 key Escape\n50 call Pause\n' >"$samples/script.txt"
printf '{"mediationAppKey": "0123456789", "consentStatus": "required", "adLoads": "fill"}' >"$samples/services.json"

seed store_file "$samples/store.json" "$samples/store-bad.json"
seed save_record "$samples/save.json" "$samples/save-bad.json"
PREFIX="00 01 02" seed sealife data/sealife/fishes.json data/sealife/creatures.json data/sealife/pools.json
seed shop data/shop/characters.json
seed chests data/shop/chests.json
seed backgrounds data/levels/backgrounds.json
seed album data/album/album.json
PREFIX="00 01" seed levels data/levels/levels.json data/levels/map.json
seed skeleton data/skeletons/bear_brown_classic.json data/skeletons/bear_brown_result.json
seed effects data/effects/*.json
PREFIX="00 01" seed ui data/ui/windows.style.json data/ui/windows.layout.json data/ui/consent.style.json
seed input_script "$samples/script.txt"
seed service_settings "$samples/services.json"

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(store_file save_record sealife shop chests backgrounds album levels skeleton effects ui input_script service_settings)
for t in "${targets[@]}"; do
    findings="build/fuzz/findings/$t"
    mkdir -p "$findings"
    echo "fuzz: $t for ${seconds} s"
    "$bin/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 -dict=fuzz/json.dict \
        -artifact_prefix="$findings/" "$work/$t" 2>&1 | grep -E '^(stat::number_of_executed_units|==|SUMMARY|INFO: .*crash)' || true
    if ls "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-* >/dev/null 2>&1; then
        echo "fuzz: $t found a failing input in $findings" >&2
        exit 1
    fi
done
echo "fuzz: every target ran ${seconds} s without a failure"
