#pragma once
// The graph area of a form: paints the document's figure (axes, legend and
// data) and offers 复制图形 and 导出图形… on its context menu.
#include <functional>

#include <QFrame>

#include "figures/Figure.h"

class QMenu;

namespace hv {

class GraphFrame : public QFrame {
    Q_OBJECT
public:
    GraphFrame(FigureKind kind, QWidget* parent);
    // Supplies the figure at each paint and export; false when there is
    // nothing to draw (the area stays empty).
    void SetFigureSource(std::function<bool(Figure&)> source) { m_source = std::move(source); }
    // The figure as it would be painted now; false when there is none.
    bool CurrentFigure(Figure& f) const;
    // Where the last paint put the labels and markers (empty before one).
    const FigureLayout& LastLayout() const { return m_layout; }

    // The context menu, also used by the right click (shown without blocking).
    QMenu* ContextMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    FigureKind m_kind;
    std::function<bool(Figure&)> m_source;
    FigureLayout m_layout;
    QMenu* m_menu = nullptr;
};

// 复制图形: the figure as an image on the clipboard. 导出图形…: its size and
// file asked from the user, then PNG, SVG or PDF by the chosen name. Nothing
// to draw is said, not silently skipped.
void CopyFigure(QWidget* parent, const Figure* f);
void ExportFigure(QWidget* parent, const Figure* f);

inline constexpr const char* kNoFigureMessage = "当前没有可输出的图形,请先计算或输入断面数据!";

}  // namespace hv
