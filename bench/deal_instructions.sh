#!/bin/sh
# Instructions a headless deal, counted by valgrind (a count, not a time: it
# does not depend on the machine's load). Plays 1 deal and then 1 + N deals
# of one seed with the driver and prints the difference over N.
#   bench/deal_instructions.sh BUILD_DIR [N] [SEED]
set -eu
build=${1:?usage: deal_instructions.sh BUILD_DIR [DEALS] [SEED]}
n=${2:-2000}
seed=${3:-1}
count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$build/kestrix-auto" --seed "$seed" --deals "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
one=$(count 1)
many=$(count $((n + 1)))
echo "deals $n seed $seed: $(( (many - one) / n )) instructions a deal (start-up $one)"
