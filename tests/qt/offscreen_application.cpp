/*
 * Writes a one-screen configuration file into a new temporary folder and starts Qt's offscreen
 * platform from it.
 */
#include "offscreen_application.h"

#include <host/qt/device_pixel_application.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

OffscreenApplication::OffscreenApplication(Screen screen)
{
    std::string folder = (std::filesystem::temp_directory_path() / "stakro-qt-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has replaced the X characters in place, so the string now names the real folder.
    folder_ = folder;
    const std::filesystem::path config = folder_ / "screen.json";
    std::ofstream(config) << R"({"screens":[{"name":"s","x":)" << screen.x << R"(,"y":)" << screen.y << R"(,"width":)"
                          << screen.width << R"(,"height":)" << screen.height << R"(,"logicalDpi":)"
                          << screen.logicalDpi << R"(,"dpr":1}]})";
    platform_ = "offscreen:configfile=" + config.string();
    // Qt keeps referring to argc and argv, so they point into member strings that live as long as
    // the application.
    argv_[0] = program_.data();
    argv_[1] = platformOption_.data();
    argv_[2] = platform_.data();
    application_ = host::qt::makeDevicePixelApplication(argc_, argv_);
}

OffscreenApplication::~OffscreenApplication()
{
    // The application goes before the folder that holds its configuration.
    application_.reset();
    std::filesystem::remove_all(folder_);
}
