/*
 * Keeps one Qt application per suite and one menu per test, and drives that menu with synthetic
 * mouse events. The helpers that find or click something go through the menu pointer, so start()
 * has to run before them. Recorded events outlive a single test and are emptied in SetUp, while
 * the reports belong to the fixture object and begin empty with it.
 */
#include "menu_fixture.h"

#include "recorded_events.h"

#include <host/qt/list_box.h>
#include <host/qt/menu_window.h>

#include <QApplication>
#include <QTest>

std::unique_ptr<OffscreenApplication> MenuFixture::application_;

void MenuFixture::startApplication(OffscreenApplication::Screen screen)
{
    application_ = std::make_unique<OffscreenApplication>(screen);
}

void MenuFixture::TearDownTestSuite()
{
    application_.reset();
}

void MenuFixture::SetUp()
{
    recordedEvents().clear();
}

void MenuFixture::TearDown()
{
    // The menu's widgets must be destroyed while the application still exists; this runs before
    // TearDownTestSuite drops it.
    menu.reset();
}

bool MenuFixture::start(std::span<const launcher::EventBinding> bindings)
{
    // A second start() in one test builds the new menu before the old one is destroyed.
    menu = std::make_unique<host::qt::Menu>(launcher::Mainmenus, bindings,
                                            [this](QWidget* window, const QString& caption, const QString& message) {
                                                reports.push_back({window, caption, message});
                                            });
    if (!menu->load())
        return false;
    // A Load handler may end the program: the window then stays unshown, yet the result is still
    // true.
    if (!menu->ended()) {
        menu->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&menu->window()));
    }
    return true;
}

QWidget& MenuFixture::control(const char* name) const
{
    auto* found = menu->window().findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

QListWidgetItem& MenuFixture::item(const QString& text) const
{
    const auto found = menu->window().list().findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return *found.front();
}

void MenuFixture::click(const char* name) const
{
    QWidget& widget = control(name);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

void MenuFixture::clickItem(const QString& text) const
{
    host::qt::ListBox& list = menu->window().list();
    QListWidgetItem& target = item(text);
    // visualItemRect gives viewport coordinates, so a row scrolled out of sight would put the
    // click outside the viewport.
    list.scrollToItem(&target);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&target).center());
}

void MenuFixture::doubleClickItem(const QString& text) const
{
    // A widget is sent only the double-click event itself: the first click
    // comes before it, as a user's does.
    clickItem(text);
    host::qt::ListBox& list = menu->window().list();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&item(text)).center());
}

QString MenuFixture::focusedName() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QString() : focused->objectName();
}
