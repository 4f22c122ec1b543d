/*
 * Hands the launcher's two objects to host::runMenu, whose result becomes the exit status.
 */
#include <host/run_menu.h>
#include <launcher/mainmenus.h>

int main(int argc, char** argv)
{
    return host::runMenu(argc, argv, launcher::Mainmenus, launcher::MainmenusBindings);
}
