// Drawing in the Windows form, which has no cairo: a draw reads every bitmap the gauge's elements
// name from the module's BITMAP resources, as the simulator does, and fails as the native drawing
// does when one is missing; it composes and writes no picture.
#include <utility>

#include "draw.h"
#include "words.h"

namespace host {
namespace {

const Bitmap& module_bitmap(const LoadedModule& m, int id) {
    auto it = m.bitmaps.find(id);
    if (it != m.bitmaps.end()) return it->second;
    Bitmap b;
    std::string fault = bitmap_resource_fault(m.handle, id, b);
    if (!fault.empty())
        throw DrawError(quoted_part(m.name) + ": " + bitmap_message("bitmap " + std::to_string(id), "a resource of " + m.path, fault));
    return m.bitmaps[id] = std::move(b);
}

}  // namespace

std::string bitmap_directory(const LoadedModule& m) { return m.path; }

Bitmap render_gauge(const LoadedModule& m, bool) {
    const std::string change = changed_since_load(m);
    if (!change.empty()) throw DrawError(quoted_part(m.name) + ": " + change);
    for (int id : named_bitmaps(m)) module_bitmap(m, id);
    return face_bitmap(m);
}

const Bitmap& face_bitmap(const LoadedModule& m) { return module_bitmap(m, m.elements.at(0)->resource_id); }

Bitmap render_panel_window(Host& host, const PanelWindow& window, bool night) {
    for (const PanelGauge& g : window.gauges) render_gauge(host.module(g.module), night);
    Bitmap picture;
    picture.width = window.width;
    picture.height = window.height;
    return picture;
}

void write_png(const Bitmap&, const std::string&) {}

}  // namespace host
