/*
 * Passes the arguments and shell::app_main to WinMain and returns its result.
 */
#include "shell/app/app_main.h"
#include "winpp/ui/app.h"

int main(int argc, char** argv) {
    return WinMain(argc, argv, shell::app_main);
}
