#include <host/qt/list_box.h>

#include <host/common/list_order.h>
#include <host/qt/qt_text.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

namespace host::qt {

namespace {

class SortedItem final : public QListWidgetItem {
  public:
    explicit SortedItem(const QString& text) : QListWidgetItem(text) {}

    // QListWidgetItem
    bool operator<(const QListWidgetItem& other) const override
    {
        return sortsBefore(toU16String(text()), toU16String(other.text()));
    }
};

} // namespace

ListBox::ListBox(bool sorted, QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(sorted);
}

void ListBox::add(const QString& text)
{
    addItem(new SortedItem(text)); // owned by the list
}

QString ListBox::selectedText() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    // Qt selects only when the current item moves, so Home on the first
    // title, where the keyboard already stands, would select nothing.
    static constexpr int navigationKeys[] = {Qt::Key_Home, Qt::Key_End,    Qt::Key_Up,
                                             Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool navigation =
        std::find(std::begin(navigationKeys), std::end(navigationKeys), event->key()) != std::end(navigationKeys);
    if (navigation && selectedItems().isEmpty() && currentItem() != nullptr)
        setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button double-clicks an item; another button's second
    // press is just a press.
    if (event->button() != Qt::LeftButton) {
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
        mousePressEvent(&press);
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

} // namespace host::qt
