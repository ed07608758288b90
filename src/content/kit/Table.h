#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/kit/Kit.h"

namespace cricket::kit {

struct Column {
    std::string_view title;
    /// Columns of width 0 share what the others leave.
    float width = 0;
    Align align = Align::Centre;
    /// For the name and the figure that matter most.
    bool strong = false;
};

struct TableRow {
    Panel& plate;
    /// One for each column.
    std::vector<Label*> cells;
};

/// Lays out rows under one another, from the top of `area`, with their columns aligned.
class Table {
public:
    /// `columns` must outlive the building of the rows.
    Table(Widget& area, std::span<const Column> columns, float rowHeight);

    void addHeader();
    /// Striped, with empty cells.
    TableRow addRow();
    /// Where the next row would be; for a row that is a button, filled with `addCells`.
    Placement nextPlace();
    std::vector<Label*> addCells(Widget& row) const;
    /// Where a column lies within a row, for a crest or a badge.
    Placement cellPlace(std::size_t column) const;

private:
    Widget& area_;
    std::span<const Column> columns_;
    float rowHeight_;
    float used_ = 0;
    int rows_ = 0;
};

}  // namespace cricket::kit
