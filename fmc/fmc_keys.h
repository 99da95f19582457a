// The keys: digits into the scratchpad, CLR, the twelve line-select keys page by page, DIRECT,
// INIT REF and the page keys. A store takes the scratchpad's whole number into a field and
// empties it; a recall puts a field back into the scratchpad. Included by ryxfmc.cpp after its
// state; its click map names these actions.
#pragma once

#include <cmath>
#include <cstdint>

namespace {

// ---- Scratchpad ------------------------------------------------------------------------------------

// The scratchpad holds what a 32-bit float holds, never an infinity or a NaN: a digit that
// would take it past the float's range is not taken, and a value that is not finite clears it.
void set_scratchpad(double value) {
    float f = gauge::to_float(value);
    fmc.scratchpad = std::isfinite(f) ? f : 0.0f;
}

template <int DIGIT>
void digit_key() {
    if (fmc.scratchpad > 0) {
        float entry = gauge::to_float(static_cast<double>(fmc.scratchpad) * 10 + DIGIT);
        if (std::isfinite(entry)) fmc.scratchpad = entry;
    } else if (fmc.scratchpad == 0) {
        fmc.scratchpad = DIGIT;
    }
}

// Step 1 of the update also clears a scratchpad that is not a finite number.
void clear_negative_scratchpad() {
    if (fmc.scratchpad < 0 || !std::isfinite(fmc.scratchpad)) fmc.scratchpad = 0;
}

// CLR drops the last digit unless CHECK ALT SELECT or CHECK SPEED waits, acknowledges the
// waiting messages and cancels DIRECT. Held down, it repeats.
void clr_key() {
    bool alt_select_settled = fmc.alt_select_msg == 0 || fmc.alt_select_ack == 1;
    bool speed_settled = fmc.speed_msg == 0 || fmc.speed_ack == 1;
    if (alt_select_settled && speed_settled) {
        double s = fmc.scratchpad;
        set_scratchpad((s - std::fmod(s, 10.0)) / 10);
    }
    if (waiting(fmc.alt_select_msg, fmc.alt_select_ack)) fmc.alt_select_ack = 1;
    if (waiting(fmc.speed_msg, fmc.speed_ack)) fmc.speed_ack = 1;
    if (waiting(fmc.fuel_msg, fmc.fuel_ack)) fmc.fuel_ack = 1;
    fmc.direct_active = 0;
}

bool scratchpad_entered() { return fmc.scratchpad != 0; }

// Store: the field takes the entry's whole number (an entry beyond 32 bits saturates).
bool store(int32_t& field) {
    if (!scratchpad_entered()) return false;
    field = gauge::to_int(fmc.scratchpad);
    fmc.scratchpad = 0;
    return true;
}
bool recall(int32_t field) {
    if (field == 0) return false;
    set_scratchpad(field);
    return true;
}
void store_or_recall(int32_t& field) {
    if (!store(field)) recall(field);
}
// A store only of an entry below `limit`.
void store_below(int32_t& field, double limit) {
    if (scratchpad_entered() && fmc.scratchpad < limit) store(field);
}

// ---- Line-select keys, page by page ----------------------------------------------------------------
// A page change is the whole click; a key without an action on the page does nothing there.

void go_to(int32_t page) { fmc.cdu_page = page; }

bool on_init_pages() { return fmc.cdu_page >= IDENT && fmc.cdu_page <= APPROACH_REF; }

void l1_key() {
    switch (fmc.cdu_page) {
        case INDEX: go_to(IDENT); break;
        case ECON_CLB:
        case ECON_CRZ: store_or_recall(fmc.cruise_alt); break;
        case APPROACH_REF: store(fmc.approach_gw); break;
        default: break;
    }
}

void l2_key() {
    switch (fmc.cdu_page) {
        case INDEX: go_to(POS_INIT); break;
        case PERF_INIT:
            if (store(fmc.fuel_entered)) {
                fmc.used_at_entry = fmc.fuel_used_total;
                fmc.fuel_calc = fmc.fuel_entered;
            } else {
                recall(fmc.fuel_calc);
            }
            break;
        default: break;
    }
}

void l3_key() {
    switch (fmc.cdu_page) {
        case INDEX: go_to(PERF_INIT); break;
        case PERF_INIT: store_or_recall(fmc.zfw); break;
        default: break;
    }
}

// The restriction speed below 1000, the restriction altitude from 1000.
void store_speed_restriction() {
    if (!scratchpad_entered()) return;
    if (fmc.scratchpad < 1000) store(fmc.restr_speed);
    else if (fmc.scratchpad > 999) store(fmc.restr_alt);
}

void l4_key() {
    switch (fmc.cdu_page) {
        case INDEX: go_to(TAKEOFF_REF); break;
        case PERF_INIT: store_or_recall(fmc.reserves); break;
        case TAKEOFF_REF:
            if (fmc.preflight_status == 0 || fmc.preflight_status == 2) go_to(POS_INIT);
            break;
        case PROGRESS_1: store(fmc.dist_entry); break;
        case ECON_CLB:
        case ECON_DES: store_speed_restriction(); break;
        case PROGRESS_2:
            if (on_ground()) reset_fuel_used(fmc.fuel_used_l);
            break;
        default: break;
    }
}

// SEL SPD on PROGRESS 1/2: an entry up to 400 knots goes to the autopilot; otherwise the
// selected airspeed comes back into the scratchpad.
void select_airspeed() {
    if (scratchpad_entered() && fmc.scratchpad < 401) {
        gauge::send_key_event(SET_AIRSPEED, gauge::as_unsigned(gauge::to_int(fmc.scratchpad)));
        fmc.scratchpad = 0;
        return;
    }
    double selected = token(SELECTED_AIRSPEED);
    if (selected != 0) set_scratchpad(selected);
}

void l5_key() {
    switch (fmc.cdu_page) {
        case INDEX: go_to(APPROACH_REF); break;
        case PERF_INIT: store_or_recall(fmc.cost_index); break;
        case TAKEOFF_REF:
            if (fmc.preflight_status == 0 || fmc.preflight_status == 1) go_to(PERF_INIT);
            break;
        case PROGRESS_1: select_airspeed(); break;
        default: break;
    }
}

void l6_key() {
    if (on_init_pages()) go_to(INDEX);
}

// R1 on LEGS: a path angle of 1 to 6 degrees, a constraint above 100 ft, or with an empty
// scratchpad no constraint; an entry of 7 to 100 stays. With DIRECT active it adopts the direct
// angle instead, held within 1 and 6 degrees.
void legs_r1() {
    bool direct = fmc.direct_active == 1;
    float s = fmc.scratchpad;
    if (s > 0 && s < 7 && !direct) {
        fmc.path_angle = s;
        fmc.scratchpad = 0;
        fmc.path_captured = 0;
        return;
    }
    if (s > 100 && !direct) {
        fmc.alt_constraint = gauge::to_int(s);
        fmc.scratchpad = 0;
        fmc.path_captured = 0;
        fmc.constraint_min_dtg = fmc.dtg_nm;
        return;
    }
    if (s == 0 && !direct) {
        fmc.alt_constraint = 0;
        return;
    }
    if (direct && fmc.direct_angle < 1.0) {
        fmc.path_angle = 1.0f;
        fmc.direct_active = 0;
        gauge::send_key_event(DIRECT_ANGLE_CLAMPED, 0);
    }
    if (fmc.direct_active == 1 && fmc.direct_angle > 0.99 && fmc.direct_angle < 6.01) {
        fmc.path_angle = fmc.direct_angle;
        fmc.direct_active = 0;
        gauge::send_key_event(ALTITUDE_HOLD_ON, 0);
        return;
    }
    if (fmc.direct_active == 1 && fmc.direct_angle > 6.0) {
        fmc.path_angle = 6.0f;
        fmc.direct_active = 0;
        gauge::send_key_event(DIRECT_ANGLE_CLAMPED, 0);
    }
}

void r1_key() {
    switch (fmc.cdu_page) {
        case POS_INIT:
            if (fmc.pos_loaded == 0) fmc.pos_pending = 1;
            break;
        case PERF_INIT: store_or_recall(fmc.cruise_alt); break;
        case TAKEOFF_REF: store_below(fmc.to_v1, 201); break;
        case LEGS: legs_r1(); break;
        default: break;
    }
}

void r2_key() {
    if (fmc.cdu_page == TAKEOFF_REF) store_below(fmc.to_vr, 201);
}

void r3_key() {
    if (fmc.cdu_page == TAKEOFF_REF) store_below(fmc.to_v2, 201);
}

// R4 on POS INIT confirms the offered position while the entry boxes are offered.
void r4_key() {
    switch (fmc.cdu_page) {
        case POS_INIT:
            if (fmc.pos_pending == 1 && gauge::read_cell(boxes) == 1) {
                fmc.pos_pending = 0;
                fmc.pos_loaded = 1;
            }
            break;
        case PROGRESS_2:
            if (on_ground()) reset_fuel_used(fmc.fuel_used_r);
            break;
        default: break;
    }
}

void r5_key() {
    if (fmc.cdu_page == PERF_INIT) store_or_recall(fmc.trans_alt);
}

// IDENT to POS INIT, PERF INIT to TAKEOFF REF.
void r6_key() {
    if (fmc.cdu_page == IDENT || fmc.cdu_page == PERF_INIT) go_to(fmc.cdu_page + 1);
}

// ---- Function keys --------------------------------------------------------------------------------

// APPROACH REF airborne or PERF INIT on the ground once the position is initialised, the index
// before; with `fmcload` at any other value nothing changes.
void init_ref_key() {
    int32_t loaded = gauge::read_cell(fmcload);
    if (token(ON_GROUND) == 0 && loaded == 1) go_to(APPROACH_REF);
    if (on_ground() && loaded == 1) go_to(PERF_INIT);
    if (loaded == 0) go_to(INDEX);
}

template <int32_t PAGE>
void page_key() {
    go_to(PAGE);
}

void next_page_key() {
    if (fmc.cdu_page == POS_INIT) go_to(POS_REF);
    else if (fmc.cdu_page == PROGRESS_1) go_to(PROGRESS_2);
}

void prev_page_key() {
    if (fmc.cdu_page == POS_REF) go_to(POS_INIT);
    else if (fmc.cdu_page == PROGRESS_2) go_to(PROGRESS_1);
}

// DIR INTC acts only on LEGS with a constraint set.
void dir_intc_key() {
    if (fmc.cdu_page != LEGS || fmc.alt_constraint == 0) return;
    fmc.direct_active = 1;
    fmc.scratchpad = 0;
    gauge::send_key_event(SET_SELECTED_ALTITUDE, gauge::as_unsigned(gauge::read_cell(altwindow)));
}

}  // namespace
