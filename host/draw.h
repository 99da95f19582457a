// Drawing a gauge as the simulator does: its element chain in order, from the bitmaps beside the
// module, with the element records as the last update left them.
#pragma once

#include <string>

#include "bitmap.h"
#include "host.h"
#include "panel_config.h"

namespace host {

struct DrawError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the stand-in host finds a native module's bitmaps: <module>.bitmaps/<id>.bmp.
std::string bitmap_directory(const LoadedModule& m);

// The gauge's picture, the size of its face. By night every element without the bright flag is
// darkened. Throws DrawError when a bitmap an element names is missing.
Bitmap render_gauge(const LoadedModule& m, bool night);

// The gauge's face picture (its first element's bitmap), whose size is the gauge's.
const Bitmap& face_bitmap(const LoadedModule& m);

// A panel window's picture: each of its gauges drawn as render_gauge draws it, at its place and
// scaled to its size, in file order over the window's background picture, or its black where it
// has none (black in a gauge's picture is transparent). Throws std::invalid_argument for a gauge that is not loaded.
Bitmap render_panel_window(Host& host, const PanelWindow& window, bool night);

void write_png(const Bitmap& picture, const std::string& path);

}  // namespace host
