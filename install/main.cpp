/*
 * Passes the command line, setup_main and its window library options to WinMain.
 */
#include "install/setup_main.h"

int main(int argc, char** argv) {
    return WinMain(argc, argv, install::setup_main, install::setup_options());
}
