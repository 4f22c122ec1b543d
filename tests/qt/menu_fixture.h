#pragma once

#include "offscreen_application.h"

#include <host/qt/menu.h>
#include <launcher/mainmenus.h>

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

class QListWidgetItem;
class QWidget;

// A menu on an offscreen screen, its error reports kept instead of shown.
// Each suite says its screen in its own SetUpTestSuite.
class MenuFixture : public testing::Test {
  protected:
    struct Report {
        QWidget* window;
        QString caption;
        QString message;
    };

    static void startApplication(OffscreenApplication::Screen screen);
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds the menu on the bindings and raises its Load; when that
    // succeeds, shows the window and waits until it is active. False when
    // Load raised an error.
    bool start(std::span<const launcher::EventBinding> bindings);

    [[nodiscard]] QWidget& control(const char* name) const;
    [[nodiscard]] QListWidgetItem& item(const QString& text) const;
    void click(const char* name) const;
    void clickItem(const QString& text) const;
    void doubleClickItem(const QString& text) const;
    [[nodiscard]] QString focusedName() const;

    std::unique_ptr<host::qt::Menu> menu;
    std::vector<Report> reports;

  private:
    static std::unique_ptr<OffscreenApplication> application_;
};
