// Looks now and then for new mail and notifications, and tells the user.
#pragma once

#include <cstdint>

#include "platform/ui/handle.h"

namespace shell {

class MailAnnouncer {
public:
    // For every idle call, with the time by os::ticks().
    void Idle(ui::Window frame, int64_t now);

private:
    void Announce(ui::Window frame);
    void Poll();

    int64_t next_announcement_ = 0;
    int64_t next_poll_ = 0;
    bool mail_pending_ = false;
    bool notifications_pending_ = false;
    bool box_showing_ = false;
};

}  // namespace shell
