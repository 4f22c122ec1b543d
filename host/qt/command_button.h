#pragma once

#include <QPushButton>

namespace host::qt {

// A command button: Space or Enter presses it while it has the focus, and it
// is never a dialog's default button.
class CommandButton final : public QPushButton {
    Q_OBJECT

  public:
    CommandButton(const QString& caption, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace host::qt
