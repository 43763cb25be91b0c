// Two workstations, each with its own drive C: and program directory, that share the team directory T:\TEAM.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbase/commands.h"
#include "dbase/team/team_ids.h"
#include "tests/support/ui/driver.h"
#include "winpp/ui/app.h"
#include "winpp/ui/commands.h"

namespace dbase {

using Rows = std::vector<std::string>;

class TeamTest : public testing::Test, public Host {
protected:
    enum class Mode { User, Administrator };

    void SetUp() override;
    void TearDown() override;

    // Ends the program on one workstation, and starts it on the named one.
    void StartWorkstation(const std::string& name, Mode mode = Mode::User);
    // Without dialogs: a team whose administrator is logged in on this workstation.
    void FoundTeam();
    // Without dialogs: a user with the rights of a work group, and no password.
    void AddUser(const std::string& id, const std::string& name, const char* group);
    void BecomeUser(const std::string& id);
    // The users file as it is on disk.
    const UserDatabase& Stored();

    void EnterPassword(const std::string& password);
    // Presses OK, and returns the text of the box that objects.
    std::string Refusal();

    void RefreshMenus() override { network_menu_enabled_ = is_network_available(); }
    void OpenDocument(const std::string& path) override { opened_.push_back(path); }

    std::unique_ptr<test::Driver> driver_ = std::make_unique<test::Driver>();
    test::Driver& user_ = *driver_;
    WLApp app_;
    std::unique_ptr<UserDatabase> stored_;
    bool network_menu_enabled_ = false;
    std::vector<std::string> opened_;
};

}  // namespace dbase
