#pragma once

#include <span>

#include "Platform/Widgets/WidgetRect.h"

// Where children sit along a line, or across it.
enum class LayoutAlignment { Stretch, Start, Centre, End };  // the start is the left or the top
ENUM_NAMES(LayoutAlignment, Stretch, Start, Centre, End)

// Places the active children of its object in their order, and asks for the room that they need.
class LayoutGroup : public Component {
    COMPONENT(LayoutGroup, Component)

public:
    float Spacing = 8;
    Vector4 Padding;                                   // left, top, right, bottom
    LayoutAlignment Justify = LayoutAlignment::Start;  // along a line that the children do not fill
    LayoutAlignment Align = LayoutAlignment::Stretch;  // across it; a child that cannot stretch goes by its pivot

    float MeasureWidth() const;
    float MeasureHeight(float width) const;
    void Arrange(Vector2 size) const;

protected:
    using Children = std::vector<WidgetRect*>;
    // A child's place, measured right and down from the top-left corner inside the padding.
    struct Cell {
        Vector2 Corner;
        Vector2 Size;
    };

    virtual float MeasureContentWidth(const Children& children) const;  // in one line
    // Without a height the cells take what they need.
    virtual std::vector<Cell> GetCells(const Children& children, float width, std::optional<float> height) const = 0;

    // Lays cells of the given sizes one after the other along an axis, sharing spare room among those that grow.
    void LineUp(std::span<WidgetRect* const> children, std::span<Cell> cells, int axis,
                std::optional<float> room) const;
    // Completes one horizontal line of cells whose widths are known, and returns the height that it needs.
    float LayOutLine(std::span<WidgetRect* const> children, std::span<Cell> cells, float width,
                     std::optional<float> height) const;
    void AlignAcross(const WidgetRect& child, Cell& cell, int axis, float room) const;

    void OnEnabled() override { WidgetRect::InvalidateLayout(); }
    void OnDisabled() override { WidgetRect::InvalidateLayout(); }

private:
    Children GetChildren() const;
    // Returns the room that is left.
    float ShareRoom(std::span<WidgetRect* const> children, std::span<Cell> cells, int axis, float room) const;
};

// Left to right.
class RowLayout : public LayoutGroup {
    COMPONENT(RowLayout, LayoutGroup)

protected:
    std::vector<Cell> GetCells(const Children& children, float width, std::optional<float> height) const override;
};

// Top to bottom.
class ColumnLayout : public LayoutGroup {
    COMPONENT(ColumnLayout, LayoutGroup)

protected:
    float MeasureContentWidth(const Children& children) const override;
    std::vector<Cell> GetCells(const Children& children, float width, std::optional<float> height) const override;
};

// Left to right, starting a new line when one is full.
class FlowLayout : public LayoutGroup {
    COMPONENT(FlowLayout, LayoutGroup)

protected:
    std::vector<Cell> GetCells(const Children& children, float width, std::optional<float> height) const override;
};

// Equal cells that share the width: a given number of columns, or as many of at least the cell's width as fit.
// With any other alignment than stretching, cells keep their width.
class GridLayout : public LayoutGroup {
    COMPONENT(GridLayout, LayoutGroup)

public:
    Vector2 CellSize{200, 48};
    int Columns = 0;

protected:
    float MeasureContentWidth(const Children& children) const override;
    std::vector<Cell> GetCells(const Children& children, float width, std::optional<float> height) const override;
};
