/*
 * Turns the children of an object into cells, in rows, columns, flowing lines or a grid, and hands
 * the cells out as slots. MeasureHeight and Arrange both go through GetCells, without and with a
 * height, so that the room asked for matches the room used. In rows, columns and flows, widths are
 * settled before heights, because a child's height can depend on its width. Cells run down from
 * the top, and Arrange alone turns them into slots measured from the bottom.
 */
#include "Platform/Widgets/LayoutGroup.h"

namespace {

// The share of spare room that goes before the content.
float LeadingShare(LayoutAlignment alignment) {
    // Stretch gives 0 as well, so room that stretched children cannot take stays after them.
    return alignment == LayoutAlignment::End ? 1 : alignment == LayoutAlignment::Centre ? 0.5f : 0;
}

// Three children at a spacing of 8 have gaps of 16. The check also keeps the unsigned count - 1
// from wrapping around when there are no children.
float GapsBetween(std::size_t count, float spacing) { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

}  // namespace

DESCRIBE(LayoutGroup) { schema.Fields(FIELD(Spacing), FIELD(Padding), FIELD(Justify), FIELD(Align)); }
DESCRIBE(RowLayout) {}
DESCRIBE(ColumnLayout) {}
DESCRIBE(FlowLayout) {}
DESCRIBE(GridLayout) { schema.Fields(FIELD(CellSize), FIELD(Columns)); }

float LayoutGroup::MeasureWidth() const { return MeasureContentWidth(GetChildren()) + Padding.x + Padding.z; }

float LayoutGroup::MeasureHeight(float width) const {
    float bottom = 0;
    // The lowest edge of a cell gives the height; without children only the padding remains.
    for (const Cell& cell : GetCells(GetChildren(), width - Padding.x - Padding.z, std::nullopt))
        bottom = std::max(bottom, cell.Corner.y + cell.Size.y);
    return bottom + Padding.y + Padding.w;
}

void LayoutGroup::Arrange(Vector2 size) const {
    const Children children = GetChildren();
    const std::vector<Cell> cells = GetCells(children, size.x - Padding.x - Padding.z, size.y - Padding.y - Padding.w);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto& [corner, extent] = cells[i];
        // Flips the vertical axis: in a height of 100 with 10 of top padding, a cell 20 down and
        // 30 tall gets y = 40.
        children[i]->AssignSlot({Padding.x + corner.x, size.y - Padding.y - corner.y - extent.y, extent.x, extent.y});
    }
}

// Inactive and floating children take no slot and no gap. Cells match this list by index, so
// Arrange uses one list for both.
LayoutGroup::Children LayoutGroup::GetChildren() const {
    Children children;
    for (const Ref<SceneObject>& child : GetObject().GetChildren())
        if (child->IsActiveSelf())
            if (WidgetRect& rect = WidgetRect::Of(*child); !rect.IsFloating()) children.push_back(&rect);
    return children;
}

float LayoutGroup::MeasureContentWidth(const Children& children) const {
    float width = GapsBetween(children.size(), Spacing);
    for (const WidgetRect* child : children) width += child->MeasureWidth();
    return width;
}

void LayoutGroup::LineUp(std::span<WidgetRect* const> children, std::span<Cell> cells, int axis,
                         std::optional<float> room) const {
    // ShareRoom changes the sizes, so it must run before the positions are added up. If it leaves
    // 40, centred content starts at 20. Without a given room, the cells keep their sizes and start
    // at 0.
    float position = room ? ShareRoom(children, cells, axis, *room) * LeadingShare(Justify) : 0;
    for (Cell& cell : cells) {
        cell.Corner[axis] = position;
        position += cell.Size[axis] + Spacing;
    }
}

float LayoutGroup::ShareRoom(std::span<WidgetRect* const> children, std::span<Cell> cells, int axis, float room) const {
    // Justifying by stretch makes every child grow equally, whatever its own growth.
    const auto growth = [&](std::size_t i) { return Justify == LayoutAlignment::Stretch ? 1 : children[i]->GetGrow(); };
    // Only a row squeezes: text can give up width, but not height.
    const auto give = [&](std::size_t i) { return axis == 0 && !children[i]->GetOwnSize(0) ? cells[i].Size.x : 0; };

    float spare = room - GapsBetween(cells.size(), Spacing), totalGrowth = 0, totalGive = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A growing child starts from its own size or its lower limit, not its measured one, so
        // that spare room is split by growth alone. With a room of 316, gaps of 8, a fixed 100 and
        // growths of 1 and 3 from 0, the spare 200 becomes 50 and 150.
        if (growth(i) > 0)
            cells[i].Size[axis] = children[i]->GetOwnSize(axis).value_or(children[i]->LimitSize(axis, 0));
        spare -= cells[i].Size[axis];
        totalGrowth += growth(i);
        totalGive += give(i);
    }
    // Negative spare room is taken from the cells by their width: 150 and 100 with a gap of 8 in a
    // room of 208 are 50 over, and shrink to 120 and 80.
    const float totalWeight = spare > 0 ? totalGrowth : totalGive;
    float left = spare;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float weight = spare > 0 ? growth(i) : give(i);
        // Also keeps a total weight of zero from being divided by.
        if (weight <= 0) continue;
        const float size = children[i]->LimitSize(axis, cells[i].Size[axis] + spare * weight / totalWeight);
        // Counts what the child really took, since its limits may hold it back. The rest is not
        // shared out again but returned, for LineUp to place.
        left -= size - std::exchange(cells[i].Size[axis], size);
    }
    // Content that still overflows starts at the beginning instead of before it.
    return std::max(left, 0.f);
}

void LayoutGroup::AlignAcross(const WidgetRect& child, Cell& cell, int axis, float room) const {
    float share = LeadingShare(Align);
    if (Align == LayoutAlignment::Stretch) {
        cell.Size[axis] = child.GetOwnSize(axis).value_or(child.LimitSize(axis, room));
        // A child that does not fill the room is placed by its pivot. The vertical one is turned
        // over because cells run down: a pivot of 1, the top, gives a share of 0.
        share = axis == 0 ? child.GetPivot().x : 1 - child.GetPivot().y;
    }
    // Added to the corner, not assigned, because a flowing line has already set its top there.
    cell.Corner[axis] += (room - cell.Size[axis]) * share;
}

float LayoutGroup::LayOutLine(std::span<WidgetRect* const> children, std::span<Cell> cells, float width,
                              std::optional<float> height) const {
    // Widths become final here, before the heights are measured from them. Aligning needs a second
    // loop, as the tallest cell is known only after the first.
    LineUp(children, cells, 0, width);
    float tallest = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].Size.y = children[i]->MeasureHeight(cells[i].Size.x);
        tallest = std::max(tallest, cells[i].Size.y);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) AlignAcross(*children[i], cells[i], 1, height.value_or(tallest));
    return tallest;
}

std::vector<LayoutGroup::Cell> RowLayout::GetCells(const Children& children, float width,
                                                   std::optional<float> height) const {
    std::vector<Cell> cells;
    // Growing children are not measured, as ShareRoom gives them their starting size.
    for (const WidgetRect* child : children)
        cells.push_back({{}, {child->GetGrow() > 0 ? 0 : child->MeasureWidth(), 0}});
    LayOutLine(children, cells, width, height);
    return cells;
}

float ColumnLayout::MeasureContentWidth(const Children& children) const {
    float widest = 0;
    for (const WidgetRect* child : children) widest = std::max(widest, child->MeasureWidth());
    return widest;
}

std::vector<LayoutGroup::Cell> ColumnLayout::GetCells(const Children& children, float width,
                                                      std::optional<float> height) const {
    std::vector<Cell> cells(children.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A stretched child gets its width from AlignAcross; any other keeps its measured width,
        // up to that of the column.
        if (Align != LayoutAlignment::Stretch) cells[i].Size.x = std::min(children[i]->MeasureWidth(), width);
        AlignAcross(*children[i], cells[i], 0, width);
        cells[i].Size.y = children[i]->MeasureHeight(cells[i].Size.x);
    }
    LineUp(children, cells, 1, height);
    return cells;
}

std::vector<LayoutGroup::Cell> FlowLayout::GetCells(const Children& children, float width, std::optional<float>) const {
    // Absorbs rounding, so that a line given exactly its measured width does not break.
    constexpr float Tolerance = 0.01f;
    std::vector<Cell> cells;
    for (const WidgetRect* child : children) cells.push_back({{}, {child->MeasureWidth(), 0}});
    float top = 0;
    for (std::size_t first = 0, end = 0; first < cells.size(); first = end) {
        // The first cell is taken without a check, so one wider than the line gets a line of its
        // own and the loop moves on. At a width of 200 and a spacing of 8, cells of 90, 90 and 50
        // add up to 90, 188 and 246, so the third starts a new line.
        float used = cells[end++].Size.x;
        while (end < cells.size() && (used += Spacing + cells[end].Size.x) <= width + Tolerance) ++end;
        const std::span line = std::span(cells).subspan(first, end - first);
        // The top must be set before LayOutLine, which adds each cell's vertical alignment to it.
        for (Cell& cell : line) cell.Corner.y = top;
        top += LayOutLine(std::span(children).subspan(first, line.size()), line, width, std::nullopt) + Spacing;
    }
    return cells;
}

float GridLayout::MeasureContentWidth(const Children& children) const {
    // Columns without a child ask for no room: two children in three columns of 200 need 408.
    const std::size_t count = Columns > 0 ? std::min<std::size_t>(Columns, children.size()) : children.size();
    return CellSize.x * static_cast<float>(count) + GapsBetween(count, Spacing);
}

std::vector<LayoutGroup::Cell> GridLayout::GetCells(const Children& children, float width, std::optional<float>) const {
    // Adding one spacing to the width gives each cell its own gap: 616 with cells of 200 and a
    // spacing of 8 is 624 / 208, so 3 fit. A narrower width still gets one column.
    const int fitting = std::max(1, ToInt((width + Spacing + 0.01f) / (CellSize.x + Spacing)));
    const std::size_t columns = Columns > 0 ? Columns : fitting;
    Vector2 size((width - GapsBetween(columns, Spacing)) / static_cast<float>(columns), CellSize.y);
    if (Align != LayoutAlignment::Stretch) size.x = std::min(size.x, CellSize.x);
    std::vector<Cell> cells;
    // Fills row by row: with three columns, child 5 is in column 2 of row 1, at (416, 56) for
    // cells of 200 by 48 and a spacing of 8.
    for (std::size_t i = 0; i < children.size(); ++i)
        cells.push_back({Vector2(i % columns, i / columns) * (size + Spacing), size});
    return cells;
}
