// What the tests share: where the modules are, and a host with one gauge loaded.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host.h"
#include "simvars.h"

// The wave every click of the panel plays.
constexpr const char* CLICK_SOUND = "sound\\ryxcab\\click.wav";

// The electrical supply on (which lights a gauge whose light switch is 1) and each named cell at 1:
// the buses, light switches and other switches a test wants on.
inline void power_panel(host::Host& h, std::initializer_list<const char*> cells_at_1) {
    h.set_token(simvar::ELECTRICAL_SUPPLY, 28);
    for (const char* name : cells_at_1) h.preset(name, 1);
}

inline std::string panel_module(const std::string& gauge) { return std::string(PANEL_MODULE_DIR) + "/" + gauge + ".gau"; }
// Every gauge module the build produced, by name: the sweeps cover them without a list to keep.
inline std::vector<std::string> built_modules() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(PANEL_MODULE_DIR)) {
        while (dirent* entry = readdir(dir)) {
            std::string file = entry->d_name;
            if (file.size() > 4 && file.compare(file.size() - 4, 4, ".gau") == 0) names.push_back(file.substr(0, file.size() - 4));
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What an action that should fail says: the message of what it threw, or "no error".
inline std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

inline std::string fixture_module(const std::string& gauge) { return std::string(FIXTURE_DIR) + "/" + gauge + ".gau"; }

// A host with one module loaded. Override prepare() to preset the registrar before the load.
class GaugeTest : public ::testing::Test {
protected:
    explicit GaugeTest(std::string gauge, bool from_panel = true)
        : gauge_(std::move(gauge)), path_(from_panel ? panel_module(gauge_) : fixture_module(gauge_)) {}

    void SetUp() override {
        host_ = std::make_unique<host::Host>();
        prepare(*host_);
        host_->load(path_);
    }
    void TearDown() override {
        if (host_) EXPECT_TRUE(host_->guard_faults().empty());
        host_.reset();
    }
    virtual void prepare(host::Host&) {}
    // A fresh host with the module loaded anew, set up as the fixture's SetUp does, for cases that
    // need the gauge's state from the start.
    void reload() {
        TearDown();
        SetUp();
    }

    host::Host& host() { return *host_; }
    int32_t& cell(const std::string& name) { return host_->cell(name); }
    gauge::Element& element(int number) { return host_->element(gauge_, number); }
    double value(int number, int source = 1) { return element(number).sources[source - 1].value; }
    bool shown(int number) { return !(element(number).image_flags & gauge::IMAGE_HIDDEN); }
    bool bright(int number) { return (element(number).image_flags & gauge::IMAGE_BRIGHT) != 0; }
    std::string text(int number) { return host_->text(gauge_, number); }
    // The same by the name of the element's place in the gauge's layout header.
    int number(const char* place) { return host_->element_number(gauge_, place); }
    gauge::Element& element(const char* place) { return element(number(place)); }
    double value(const char* place, int source = 1) { return value(number(place), source); }
    bool shown(const char* place) { return shown(number(place)); }
    bool bright(const char* place) { return bright(number(place)); }
    std::string text(const char* place) { return text(number(place)); }
    void click(int rect) { host_->click(gauge_, rect); }
    void run(int frames = 1) { host_->run_frames(frames); }
    // The click map, child rectangles in order: each with its cursor and mouse flags.
    struct ExpectedRect {
        int number;
        gauge::Cursor cursor;
        uint32_t flags;
    };
    void expect_click_map(std::initializer_list<ExpectedRect> expected) {
        ASSERT_EQ(host_->module(gauge_).rects.size(), expected.size());
        for (const ExpectedRect& r : expected) {
            EXPECT_EQ(host_->rect(gauge_, r.number).cursor, r.cursor) << "rectangle " << r.number;
            EXPECT_EQ(host_->rect(gauge_, r.number).mouse_flags, r.flags) << "rectangle " << r.number;
        }
    }
    void send(int32_t service) { host_->send_service(host_->module(gauge_), service); }

    std::string gauge_;
    std::string path_;
    std::unique_ptr<host::Host> host_;
};
