#include <host/qt/command_button.h>

#include <QKeyEvent>

namespace host::qt {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // A push button outside a dialog ignores Enter. A held-down Enter clicks
    // once, as a held-down Space does, so a game is not started over and over.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace host::qt
