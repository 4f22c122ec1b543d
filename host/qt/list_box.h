#pragma once

#include <QListWidget>

namespace host::qt {

// A list box: one item selected at most and, when sorted, its items kept in
// the order host::sortsBefore gives rather than Qt's locale-aware one.
class ListBox final : public QListWidget {
    Q_OBJECT

  public:
    ListBox(bool sorted, QWidget* parent);

    void add(const QString& text);
    // The selected item's text; empty when none is selected. The current
    // item Qt keeps for the keyboard, unselected on focus-in, is not it.
    [[nodiscard]] QString selectedText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace host::qt
