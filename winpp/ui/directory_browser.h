// A dialog's list of drives and list of subdirectories, which browse by changing the current directory.
#pragma once

#include <string>

class WLDialog;

class DirectoryBrowser {
public:
    DirectoryBrowser(WLDialog& dialog, int drives_id, int directories_id)
        : dialog_(dialog), drives_id_(drives_id), directories_id_(directories_id) {}

    // Fills both lists for the current directory.
    void Show();
    // Beeps when there is no such directory.
    void Browse(const std::string& directory);
    // True when that was the choice of a drive or a directory.
    bool OnCommand(int id, int code);

private:
    WLDialog& dialog_;
    int drives_id_;
    int directories_id_;
};

// The DOS form of a directory that the user typed, perhaps in the host's notation.
std::string typed_directory(const std::string& text);
