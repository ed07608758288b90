/*
 * Stacks a header and rows down an area and cuts them into columns that line up. The cursor
 * `used_` moves down with each header or row, so calls must come in the order the rows should
 * appear. The header, the cells and outside callers place their contents through `cellPlace`,
 * which gets both edges of a column from `leftEdgeOf`; nothing is measured in pixels, so the
 * columns follow the row's width.
 */
#include "content/kit/Table.h"

#include <utility>

namespace cricket::kit {

using namespace theme;

namespace {

constexpr float kHeaderHeight = 30;
constexpr float kRowGap = 2;
constexpr float kCellPadding = 10;

/// A distance along a row: a share of its width, plus some units.
struct Reach {
    float share = 0;
    float units = 0;
};

// Widths of 100, 0 and 0 give `fixed` 100 and `flexible` 2. Column 2 then starts at share 0.5 plus
// 100 - 50 = 50 units, which is 300 in a row 500 wide. Passing the column count gives the right
// end of the last column. With no flexible column the divisions are never reached.
Reach leftEdgeOf(std::size_t column, std::span<const Column> columns) {
    float fixed = 0;
    float flexible = 0;
    for (const Column& each : columns) {
        fixed += each.width;
        flexible += each.width == 0 ? 1 : 0;
    }
    Reach edge;
    for (const Column& each : columns.first(column)) {
        edge.share += each.width == 0 ? 1 / flexible : 0;
        edge.units += each.width == 0 ? -fixed / flexible : each.width;
    }
    return edge;
}

}  // namespace

Table::Table(Widget& area, std::span<const Column> columns, float rowHeight)
    : area_(area), columns_(columns), rowHeight_(rowHeight) {}

void Table::addHeader() {
    Widget& header = group(area_, alongTop(kHeaderHeight, used_));
    used_ += kHeaderHeight;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        label(header, cellPlace(i), std::string{columns_[i].title}, caption(kTextMuted, columns_[i].align));
    }
}

TableRow Table::addRow() {
    // Reads `rows_` before `nextPlace` raises it, so the first row gets the stronger stripe.
    const Color stripe = kNavyLight.withAlpha(rows_ % 2 == 0 ? 0.42F : 0.2F);
    Panel& plate = panel(area_, nextPlace(), flat(stripe, 5));
    return {plate, addCells(plate)};
}

Placement Table::nextPlace() {
    ++rows_;
    // The exchange hands over the old offset while moving the cursor a full row on; the plate is 2
    // units shorter, which leaves the gap.
    return alongTop(rowHeight_ - kRowGap, std::exchange(used_, used_ + rowHeight_));
}

std::vector<Label*> Table::addCells(Widget& row) const {
    const float size = std::min(rowHeight_ * 0.5F, 22.F);
    std::vector<Label*> cells;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        const TextStyle style = column.strong ? bold(size, kText, column.align) : text(size, kTextSoft, column.align);
        cells.push_back(&label(row, cellPlace(i), "", style));
    }
    return cells;
}

Placement Table::cellPlace(std::size_t column) const {
    const Reach left = leftEdgeOf(column, columns_);
    const Reach right = leftEdgeOf(column + 1, columns_);
    const float padding = columns_[column].align == Align::Centre ? 2 : kCellPadding;
    // The anchors carry the shares and the rest the units: the position is the mean of both edges'
    // offsets, the size their difference less the padding on both sides.
    return {.anchorMin = {left.share, 0},
            .anchorMax = {right.share, 1},
            .position = {(left.units + right.units) / 2, 0},
            .size = {right.units - left.units - 2 * padding, 0}};
}

}  // namespace cricket::kit
