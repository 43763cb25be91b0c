// What the team database needs of the workbench around it.
#pragma once

#include <string>

namespace dbase {

class Host {
public:
    virtual ~Host() = default;

    // The network commands may have become available.
    virtual void RefreshMenus() = 0;
    // Opens the file in a window of its document type, or brings that window up.
    virtual void OpenDocument(const std::string& path) = 0;
    // The in-tray file has changed: its window, if it has one, reads it again.
    virtual void ReloadInTray(const std::string& /*path*/) {}
};

// The one given to start_team.
Host& host();

}  // namespace dbase
