#pragma once

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

// A Qt application on the offscreen platform with one screen as given, made
// the way the menu makes its own. The screen's configuration file lives in a
// temporary folder of its own for as long as the application.
class OffscreenApplication final {
  public:
    struct Screen {
        int x;
        int y;
        int width;
        int height;
        int logicalDpi;
    };

    explicit OffscreenApplication(Screen screen);
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

  private:
    std::filesystem::path folder_;
    std::string program_ = "qt_host_tests";
    std::string platformOption_ = "-platform";
    std::string platform_;
    char* argv_[4] = {};
    int argc_ = 3;
    std::unique_ptr<QApplication> application_;
};
