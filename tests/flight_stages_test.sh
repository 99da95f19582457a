#!/usr/bin/env bash
# The checks of tests/flight_stages.sh: each one shown failing on a stage made to break it, none on
# a sound stage; then the flights and the powered cockpits, which must pass them all.
#
#   flight_stages_test.sh <panelhost> <source dir> <work dir>
set -uo pipefail
host=$1 source=$2 work=$3
check=$source/tests/flight_stages.sh
rm -rf "$work" && mkdir -p "$work" || exit 2

# A sound stage: level at 10,000 ft at 250 kt on cruise thrust under the 350 kt barber pole, both
# generators on line, the take-off card's V2 137 and the landing card's VREF 120.
sound_stage() {
  cat <<'EOF'
token 60 = 0
token 74 = 10000
token 556 = 0
token 61 = 250
token 64 = 9263
token 832 = 148
token 323 = 0
token 753 = 28
token 108 = 1
token 111 = 0
token 117 = 0
token 118 = 0.79
token 630 = 1.58
token 649 = 1.58
token 638 = 2600
token 657 = 2600
token 641 = 0
token 660 = 0
token 63 = 44800
token 66 = 12882.7
token 566 = 1
token 576 = 1
test = 0
lgenoff = 0
rgenoff = 0
bothgenoff = 0
ELEC l_gen_off flags = hidden dim (0x40000000)
ELEC r_gen_off flags = hidden dim (0x40000000)
GLARE ias_window text = "250"
GLARE ias_window flags = shown bright (0x4)
TPS v2 text = "137"
TPS vref40_speed text = "120"
FD flags = shown dim (0x0)
ryxapstatus alt_hld flags = shown bright (0x4)
ryxapstatus loc_trk flags = hidden bright (0x40000004)
ryxapstatus full_row flags = hidden dim (0x40000000)
EOF
}

# One stage: the sound stage with the probes given as "<probe>=<value>" in its place.
stage() {
  local name=$1
  shift
  local lines
  lines=$(sound_stage)
  local change
  for change in "$@"; do
    local probe=${change%%=*}
    lines=$(printf '%s\n' "$lines" | grep -v -F "$probe = ")
    lines+=$'\n'"$probe = ${change#*=}"
  done
  printf '%s\nstage %s\n' "$lines" "$name"
}

# The cases, each a stage and the fault it must print (none for the sound ones).
# The take-off roll is a stage on the ground before the first airborne one, so it comes first.
{
  stage takeoff-roll-at-250 "token 60=1" "token 74=0" "token 108=0" "token 61=80" "token 66=10836.3"
  stage sound
  stage level-at-idle "token 630=1.2" "token 638=1500"
  stage level-at-climb-thrust "token 657=7000"
  stage climbing-at-idle "token 556=33.3" "token 630=1.1" "token 638=1000"
  stage final-fast "token 108=0" "token 556=-12" "token 111=1" "token 61=140"
  stage final-at-vref-plus-5 "token 108=0" "token 556=-12" "token 111=1" "token 61=125"
  stage final-without-vref "token 108=0" "token 556=-12" "token 111=1" "token 61=125" 'TPS vref40_speed text=""'
  stage barber-past-mmo "token 74=33000" "token 61=280" "token 66=17187.4"
  stage barber-at-mmo "token 74=33000" "token 61=280" "token 63=38400" "token 66=17187.4"
  stage barber-mach-of-m84 "token 66=17203.2"
  stage mach-hold-off-the-mach-flown "token 117=1" "token 118=0.78" "token 64=15000"
  stage gen-lamp-out "token 566=0" "lgenoff=1"
  stage caution-line-single-for-both "token 566=0" "token 576=0" "lgenoff=1" "rgenoff=1" \
        "ELEC l_gen_off flags=shown bright (0x4)" "ELEC r_gen_off flags=shown bright (0x4)"
  stage caution-line-silent "token 576=0" "ELEC r_gen_off flags=shown bright (0x4)"
  stage lamp-test "test=1" "token 566=0"
  stage gate-with-holds "token 60=1" "token 74=0" "token 61=0" "token 832=0" "token 323=32767" \
        "token 108=0" "token 66=10836.3" "token 630=1.1" "token 649=1.1"
  stage takeoff-roll-after-landing "token 60=1" "token 74=0" "token 108=0" "token 61=80" "token 66=10836.3"
} >"$work/cases.trace"

cat >"$work/expected.txt" <<'EOF'
cases takeoff-roll-at-250: take-off roll at 80 kt with 250 in the IAS window, V2 137 on the card
cases level-at-idle: level at 10000 ft, engine 1 at EPR 1.20 and 1500 pph: not above idle (EPR 1.20, 1500 pph) and below climb (5000 pph)
cases level-at-climb-thrust: level at 10000 ft, engine 2 at EPR 1.58 and 7000 pph: not above idle (EPR 1.20, 1500 pph) and below climb (5000 pph)
cases final-fast: on final at 140 kt, VREF 120 + 5 from the card
cases final-without-vref: on final with no VREF on the landing card ("")
cases barber-past-mmo: barber pole at 350 kt at 33000 ft, where M.84 is 300 kt and VMO 350 kt
cases barber-past-mmo: barber pole at 350 kt with its Mach 0.839, which is 300 kt at 33000 ft
cases barber-mach-of-m84: barber pole at 350 kt with its Mach 0.840, which is 472 kt at 10000 ft
cases mach-hold-off-the-mach-flown: Mach hold on M0.780 while M0.732 is flown
cases gen-lamp-out: L GEN OFF lamp out with generator 1 off line
cases caution-line-single-for-both: the caution line told L GEN OFF 1, R GEN OFF 1, L && R GEN OFF 0 with generator 1 off and 2 off line
cases caution-line-silent: the caution line told L GEN OFF 0, R GEN OFF 0, L && R GEN OFF 0 with generator 1 on and 2 off line
cases gate-with-holds: parked at the gate with the annunciator showing alt_hld
cases gate-with-holds: parked at the gate with the flight-director bars shown
EOF
"$check" --trace "$work/cases.trace" >"$work/found.txt"
status=$?
if ! diff -u "$work/expected.txt" "$work/found.txt"; then
  echo "flight_stages_test: the checks did not find the faults of the cases above as expected"
  exit 1
fi
[ $status -ne 0 ] || { echo "flight_stages_test: the checks found faults and still passed"; exit 1; }

"$check" "$host" "$source" "$work/run"
