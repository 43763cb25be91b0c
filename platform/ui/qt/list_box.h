// The widget of a list box, with its tabbed columns and owner-drawn rows.
#pragma once

#include <QListView>
#include <optional>
#include <vector>

#include "platform/ui/handle.h"

namespace ui::qt {

inline constexpr int kRowDataRole = Qt::UserRole;
// The bytes that the program gave for the row, which its text shows.
inline constexpr int kRowBytesRole = Qt::UserRole + 1;

class ListBox : public QListView {
public:
    ListBox(Window window, QWidget* parent);

    void SetTabStops(std::vector<int> stops);
    // Where the columns after the first begin, in pixels; empty without tab stops.
    const std::vector<int>& ColumnStarts();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::vector<int> MeasureColumns() const;

    Window window_;
    std::vector<int> tab_stops_;
    std::optional<std::vector<int>> column_starts_;
};

}  // namespace ui::qt
