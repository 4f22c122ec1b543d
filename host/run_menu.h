#pragma once

#include <launcher/mainmenus.h>

#include <span>

namespace host {

// Builds the window from its description, raises its Load, shows it and runs
// it until the program ends; returns the process's exit code. Each platform's
// host implements it.
int runMenu(int argc, char** argv, const launcher::WindowDescription& window,
            std::span<const launcher::EventBinding> bindings);

} // namespace host
