#pragma once

#include <launcher/mainmenus.h>

#include <array>
#include <string>
#include <vector>

// Handlers for tests: Load fills the list and places the window as the menu
// does; every button's click and the list's double-click is recorded, in
// order, as "Click Run: <list text>" or "DblClick proggy: <list text>".
extern const std::array<launcher::EventBinding, 6> recordingBindings;

std::vector<std::string>& recordedEvents();
