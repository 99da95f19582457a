#!/usr/bin/env bash
# What a pilot reads across the gauges at every stage of the flights and the powered cockpits: the
# thrust of level flight, the speeds of the cards, the maximum speed, the generators and the gate.
#
#   flight_stages.sh <panelhost> <source dir> <work dir> [scenario...]   run and check the scenarios
#   flight_stages.sh --trace <trace>...                                  check traces written before
#
# Each scenario is copied into the work folder with a block of probes (print lines) put in place of
# each `draw panel`, followed by `echo stage <label>`; the checks read the probes of each stage from
# the host's trace. Without scenarios named, the three flights and the three powered cockpits run.
set -uo pipefail

# The probes of one stage in a cockpit: its annunciator legends, its flight-director bars, its
# ELECTRIC panel, its glareshield and its takeoff performance card.
probes() {
  local cockpit=$1 elec glare tps fd
  case $cockpit in
    analog) elec=ryxannelecs glare=ryxglarerights tps=ryxtps83 fd="ryxadisteam command_bars" ;;
    glass) elec=ryxannelecc glare=ryxglarerightg tps=ryxtps83 fd="ryxpfd flight_director" ;;
    combined) elec=ryxannelecc glare=ryxglarerightg tps=ryxtps82 fd="ryxpfdalt flight_director" ;;
    *) echo "flight_stages: no probes for the $cockpit cockpit" >&2; return 1 ;;
  esac
  local token
  # on ground, altitude, vertical speed (ft/s), IAS, Mach, ground speed, parking brake, power,
  # altitude, glideslope, Mach hold, selected Mach, EPR, fuel flow, reversers, barber pole and its
  # Mach, generators
  for token in 60 74 556 61 64 832 323 753 108 111 117 118 630 649 638 657 641 660 63 66 566 576; do
    echo "print token $token"
  done
  local cell
  for cell in test lgenoff rgenoff bothgenoff; do echo "print cell $cell"; done
  echo "print flags $elec l_gen_off"
  echo "print flags $elec r_gen_off"
  echo "print text $glare ias_window"
  echo "print flags $glare ias_window"
  echo "print text $tps v2"
  echo "print text $tps vref40_speed"
  echo "print flags $fd"
  # The analog attitude director parks its bars out of its window rather than hiding them.
  [ "$cockpit" != analog ] || echo "print value $fd source 2"
  local legend
  for legend in throttle_light ap_light test_flags speed_mode alt_armed vor_armed ils_armed loc_armed \
                lnd_armed hdg_hld hdg_sel vor_trk loc_trk nav_trk takeoff_roll vert_spd takeoff_pitch alt_hld \
                gs_trk epr_legend autoland_roll autoland_pitch align flare \
                retard rollout_roll rollout_pitch go_around_armed go_around_roll go_around_pitch clamp no_flare \
                flap_limit vnav wing_level turbulence no_autoland full_row; do
    echo "print flags ryxapstatus $legend"
  done
}

# The scenario with its probes in place of each picture, the panel file read from the sources.
with_probes() {
  local scenario=$1 source=$2 cockpit
  cockpit=$(sed -n 's|^panel \.\./panels/\([a-z]*\)\.cfg.*|\1|p' "$scenario" | head -1)
  [ -n "$cockpit" ] || { echo "flight_stages: $scenario loads no cockpit's panel file" >&2; return 1; }
  local block
  block=$(probes "$cockpit") || return 1
  awk -v block="$block" -v panels="$source/panels/" '
    /^panel \.\.\/panels\// { sub(/\.\.\/panels\//, panels) }
    /^draw panel / { print block; print "echo stage " $NF; next }
    { print }' "$scenario"
}

# The checks over a trace: one line per fault, "<scenario> <stage>: <what>".
check_trace() {
  awk '
    function num(name) { return (name in v) ? v[name] + 0 : -1 }
    function text(name,   t) { t = v[name]; gsub(/^"|"$/, "", t); gsub(/ /, "", t); return t }
    function hidden(name) { return index(v[name], "hidden") == 1 }
    function fault(what) { print scenario " " stage ": " what; faults++ }
    function near(a, b, within) { return a - b <= within && b - a <= within }
    # The calibrated airspeed of a Mach number at a pressure altitude (standard atmosphere).
    function cas(mach, feet,   delta, qc) {
      delta = feet < 36089 ? (1 - 6.8755856e-6 * feet) ^ 5.2558797 : 0.2233609 * exp(-4.806346e-5 * (feet - 36089))
      qc = delta * ((1 + 0.2 * mach * mach) ^ 3.5 - 1)
      return 661.4786 * sqrt(5 * ((qc + 1) ^ (2 / 7) - 1))
    }
    FNR == 1 { scenario = FILENAME; sub(/.*\//, "", scenario); sub(/\.[a-z]*$/, "", scenario); airborne_seen = 0; delete v }
    / = / { name = substr($0, 1, index($0, " = ") - 1); v[name] = substr($0, index($0, " = ") + 3); next }
    /^stage / {
      stage = $2
      on_ground = num("token 60") == 1
      powered = num("token 753") > 0
      testing = num("test") == 1
      ias = num("token 61")
      vs_fpm = num("token 556") * 60
      feet = num("token 74")

      # Level flight, holding its altitude: thrust between idle and climb on both engines.
      if (!on_ground && num("token 108") == 1 && near(vs_fpm, 0, 200))
        for (e = 1; e <= 2; ++e) {
          epr = num(e == 1 ? "token 630" : "token 649"); ff = num(e == 1 ? "token 638" : "token 657")
          if (epr <= IDLE_EPR || ff <= IDLE_FF || ff >= CLIMB_FF)
            fault(sprintf("level at %d ft, engine %d at EPR %.2f and %d pph: not above idle (EPR %.2f, %d pph) and below climb (%d pph)",
                          feet, e, epr, ff, IDLE_EPR, IDLE_FF, CLIMB_FF))
        }

      # On final, on the glideslope: VREF + 5 of the landing card.
      if (!on_ground && num("token 111") == 1) {
        vref = text("TPS vref40_speed text")
        if (vref !~ /^[0-9]+$/) fault("on final with no VREF on the landing card (" v["TPS vref40_speed text"] ")")
        else if (!near(ias, vref + 5, 10)) fault(sprintf("on final at %d kt, VREF %d + 5 from the card", ias, vref))
      }

      # The take-off roll: V2 of the take-off card in the IAS window.
      if (!on_ground) airborne_seen = 1
      if (on_ground && !airborne_seen && ias >= 40) {
        v2 = text("TPS v2 text"); window = text("GLARE ias_window text")
        if (hidden("GLARE ias_window flags") || v2 !~ /^[0-9]+$/ || !near(window, v2, 5))
          fault(sprintf("take-off roll at %d kt with %s in the IAS window%s, V2 %s on the card", ias, window,
                        hidden("GLARE ias_window flags") ? " (hidden)" : "", v2))
      }

      # The maximum speed: VMO 350 kt, or MMO M.84 at the altitude where that is lower; its Mach
      # the Mach of that speed; the selected Mach the Mach flown while the autopilot holds Mach.
      barber = int(num("token 63") / 128)
      limit = cas(0.84, feet); if (limit > 350) limit = 350
      if (barber > 350 || barber > limit + 1)
        fault(sprintf("barber pole at %d kt at %d ft, where M.84 is %.0f kt and VMO 350 kt", barber, feet, cas(0.84, feet)))
      if (barber > 0 && num("token 66") > 0) {
        barber_mach = num("token 66") / 20480
        if (!near(cas(barber_mach, feet), barber, 2))
          fault(sprintf("barber pole at %d kt with its Mach %.3f, which is %.0f kt at %d ft", barber, barber_mach, cas(barber_mach, feet), feet))
      }
      if (!on_ground && num("token 117") == 1 && !near(num("token 118"), num("token 64") / 20480, 0.005))
        fault(sprintf("Mach hold on M%.3f while M%.3f is flown", num("token 118"), num("token 64") / 20480))

      # The generators: each GEN OFF lamp with its generator, the caution line with both.
      if (powered && !testing) {
        left_off = num("token 566") == 0; right_off = num("token 576") == 0
        if (hidden("ELEC l_gen_off flags") == left_off) fault("L GEN OFF lamp " (left_off ? "out" : "lit") " with generator 1 " (left_off ? "off" : "on") " line")
        if (hidden("ELEC r_gen_off flags") == right_off) fault("R GEN OFF lamp " (right_off ? "out" : "lit") " with generator 2 " (right_off ? "off" : "on") " line")
        if (num("lgenoff") != (left_off && !right_off) || num("rgenoff") != (right_off && !left_off) ||
            num("bothgenoff") != (left_off && right_off))
          fault(sprintf("the caution line told L GEN OFF %d, R GEN OFF %d, L && R GEN OFF %d with generator 1 %s and 2 %s line",
                        num("lgenoff"), num("rgenoff"), num("bothgenoff"), left_off ? "off" : "on", right_off ? "off" : "on"))
      }

      # At the gate, parked: the holds ended, the annunciator blank and the flight-director bars gone
      # (but for a self-test the crew runs there, the row of the autoland pre-flight test).
      if (on_ground && ias == 0 && num("token 832") == 0 && num("token 323") != 0 && powered && !testing &&
          hidden("ryxapstatus full_row flags")) {
        lit = ""
        for (name in v) if (name ~ /^ryxapstatus .* flags$/ && !hidden(name)) { n = name; sub(/^ryxapstatus /, "", n); sub(/ flags$/, "", n); lit = lit " " n }
        if (lit != "") fault("parked at the gate with the annunciator showing" lit)
        if (!hidden("FD flags") && !(num("FD pitch") <= PARKED_BARS && ("FD pitch" in v)))
          fault("parked at the gate with the flight-director bars shown")
      }
      delete v
    }
    END { exit faults > 0 }
  ' IDLE_EPR=1.2 IDLE_FF=1500 CLIMB_FF=5000 PARKED_BARS=-33 "$@"
}

if [ "${1:-}" = --trace ]; then
  shift
  check_trace "$@"
  exit
fi

[ $# -ge 3 ] || { echo "usage: $0 <panelhost> <source dir> <work dir> [scenario...] | --trace <trace>..." >&2; exit 2; }
host=$1 source=$(cd "$2" && pwd) work=$3
shift 3
[ $# -gt 0 ] || set -- "$source"/scenarios/flight-{analog,glass,combined}.scn "$source"/scenarios/cockpit-{analog,glass,combined}.scn
rm -rf "$work" && mkdir -p "$work/scenarios" "$work/pictures" || exit 2
status=0
for scenario in "$@"; do
  name=$(basename "$scenario" .scn)
  with_probes "$scenario" "$source" >"$work/scenarios/$name.scn" || exit 2
  if ! "$host" --pictures "$work/pictures" "$work/scenarios/$name.scn" >"$work/$name.raw"; then
    echo "flight_stages: $name did not run through (its trace: $work/$name.raw)"; status=1
  fi
  # The gauges named by their roles, so that the checks read one name in every cockpit.
  sed -E -e 's/^ryxannelec[sc] /ELEC /' -e 's/^ryxglareright[sg] /GLARE /' -e 's/^ryxtps8[23] /TPS /' \
         -e 's/^(ryxadisteam command_bars|ryxpfd flight_director|ryxpfdalt flight_director) flags/FD flags/' \
         -e 's/^ryxadisteam command_bars source 2 =/FD pitch =/' \
         "$work/$name.raw" >"$work/$name.trace"
done
check_trace "$work"/*.trace || status=1
exit $status
