/*
 * Hands the command line to the desktop shell and returns its exit code.
 */
#include "app/DesktopShell.h"

int main(int argc, char** argv) {
    return vusk::RunDesktopShell(argc, argv);
}
