// What the layouts of the annunciator lamp panels share: a black face with the title strip at the
// top, and lamps in two columns of rows under it. A group of lamps that light as one is one picture
// over several cells.
#pragma once

#include "elements.h"

namespace lamp_panel_layout {

using gauge::Place;

constexpr int32_t PANEL_WIDTH = 165;
constexpr int32_t TITLE_HEIGHT = 14;
constexpr int32_t LAMP_WIDTH = 74, LAMP_HEIGHT = 24;
constexpr int32_t COLUMN_GAP = 5, ROW_GAP = 3;
constexpr int32_t LEFT_X = 6, FIRST_ROW_Y = 18;

constexpr int32_t column_x(int32_t column) { return LEFT_X + column * (LAMP_WIDTH + COLUMN_GAP); }
constexpr int32_t row_y(int32_t row) { return FIRST_ROW_Y + row * (LAMP_HEIGHT + ROW_GAP); }

constexpr Place title_glow_at(int32_t bitmap) { return {bitmap, 0, 0, PANEL_WIDTH, TITLE_HEIGHT}; }
// Column 0 or 1, rows from 0 at the top.
constexpr Place lamp_at(int32_t bitmap, int32_t column, int32_t row) {
    return {bitmap, column_x(column), row_y(row), LAMP_WIDTH, LAMP_HEIGHT};
}
constexpr Place centred_lamp_at(int32_t bitmap, int32_t row) {
    return {bitmap, (PANEL_WIDTH - LAMP_WIDTH) / 2, row_y(row), LAMP_WIDTH, LAMP_HEIGHT};
}
// A group picture across both columns and `rows` rows.
constexpr Place group_at(int32_t bitmap, int32_t first_row, int32_t rows) {
    return {bitmap, LEFT_X, row_y(first_row), 2 * LAMP_WIDTH + COLUMN_GAP, rows * (LAMP_HEIGHT + ROW_GAP) - ROW_GAP};
}
// A group picture down one column, `rows` rows from `first_row`.
constexpr Place column_group_at(int32_t bitmap, int32_t column, int32_t first_row, int32_t rows) {
    return {bitmap, column_x(column), row_y(first_row), LAMP_WIDTH, rows * (LAMP_HEIGHT + ROW_GAP) - ROW_GAP};
}

// The same lamps on a panel without a title strip and of its own width: the two columns centred on
// the face, the rows from `first_row_y` at the top.
struct UntitledGrid {
    int32_t panel_width;
    int32_t first_row_y;

    constexpr int32_t left_x() const { return (panel_width - (2 * LAMP_WIDTH + COLUMN_GAP)) / 2; }
    constexpr int32_t column_x(int32_t column) const { return left_x() + column * (LAMP_WIDTH + COLUMN_GAP); }
    constexpr int32_t row_y(int32_t row) const { return first_row_y + row * (LAMP_HEIGHT + ROW_GAP); }

    constexpr Place lamp_at(int32_t bitmap, int32_t column, int32_t row) const {
        return {bitmap, column_x(column), row_y(row), LAMP_WIDTH, LAMP_HEIGHT};
    }
    constexpr Place centred_lamp_at(int32_t bitmap, int32_t row) const {
        return {bitmap, (panel_width - LAMP_WIDTH) / 2, row_y(row), LAMP_WIDTH, LAMP_HEIGHT};
    }
    constexpr Place group_at(int32_t bitmap, int32_t first_row, int32_t rows) const {
        return {bitmap, left_x(), row_y(first_row), 2 * LAMP_WIDTH + COLUMN_GAP, rows * (LAMP_HEIGHT + ROW_GAP) - ROW_GAP};
    }
};

}  // namespace lamp_panel_layout
