// What the tests share: where the modules are, and a host with one gauge loaded.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw.h"
#include "element_names.h"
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

// The name of an element's place in its gauge's layout header, or its position in the chain.
inline std::string element_name(const host::LoadedModule& m, size_t index) {
    for (const host::NamedPlace& p : m.places)
        if (host::is_at(*m.elements[index], p.place)) return p.name;
    return "element " + std::to_string(index + 1);
}

// The picture a shown static image, slider or icon draws and where its top left corner lies in the
// gauge, as the host draws it: a slider moved by its values times its scales, an icon's picture
// chosen by its value. False for a hidden element or one of another kind.
struct ShownPicture {
    int id, x, y;
};
inline bool shown_picture(const gauge::Element& e, ShownPicture& shown) {
    if (e.image_flags & gauge::IMAGE_HIDDEN) return false;
    shown = {e.resource_id, e.position.x, e.position.y};
    switch (e.kind) {
        case gauge::ElementKind::Slider:
            shown.x += static_cast<int>(e.sources[0].value * e.scale_x);
            shown.y += static_cast<int>(e.sources[1].value * e.scale_y);
            return true;
        case gauge::ElementKind::Icon: shown.id += static_cast<int>(e.sources[0].value); return true;
        case gauge::ElementKind::StaticImage: return true;
        default: return false;
    }
}

// The gauge as the host draws it with the elements `hide` names hidden and the others as they stand,
// every element's flags given back after the drawing.
inline host::Bitmap drawn_hiding(host::LoadedModule& m, const std::function<bool(size_t, const gauge::Element&)>& hide,
                                 bool night = false) {
    std::vector<uint32_t> flags;
    for (size_t i = 0; i < m.elements.size(); ++i) {
        flags.push_back(m.elements[i]->image_flags);
        if (hide(i, *m.elements[i])) m.elements[i]->image_flags |= gauge::IMAGE_HIDDEN;
    }
    host::Bitmap b = host::render_gauge(m, night);
    for (size_t i = 0; i < m.elements.size(); ++i) m.elements[i]->image_flags = flags[i];
    return b;
}

// Where an element's drawn pixels lie, shown or not: those in which the gauge drawn with it shown
// differs from the gauge drawn with it hidden (what a later element covers is not drawn).
inline std::vector<std::pair<int, int>> pixels_drawn_by(host::LoadedModule& m, gauge::Element& e, bool night = false) {
    const uint32_t flags = e.image_flags;
    e.image_flags &= ~gauge::IMAGE_HIDDEN;
    const host::Bitmap with = host::render_gauge(m, night);
    e.image_flags = flags;
    const host::Bitmap without = drawn_hiding(m, [&](size_t, const gauge::Element& other) { return &other == &e; }, night);
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (with.at(x, y) != without.at(x, y)) pixels.push_back({x, y});
    return pixels;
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
