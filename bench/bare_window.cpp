// The baseline the menu's start-up is measured against: the least a Qt
// Widgets program must do to show a window of the menu's size with a filled
// list where the menu has its list.
#include <QApplication>
#include <QListWidget>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(540, 380);

    auto* list = new QListWidget(&window);
    list->setGeometry(24, 112, 385, 225);
    for (int item = 1; item <= 30; ++item)
        list->addItem(QStringLiteral("Item %1").arg(item));

    window.show();
    return QApplication::exec();
}
