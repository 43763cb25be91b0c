// The Permissions and Notifications dialogs: one check box for each bit of a mask.
#pragma once

#include <string>

#include "dbase/store/permissions.h"

class WLWin;

namespace dbase {

// `name` is whose mask it is. Only the permissions in `changeable` can be given or taken.
void edit_permissions(WLWin* parent, const std::string& name, PermissionBits& permissions,
                      PermissionBits changeable);
void edit_notifications(WLWin* parent, const std::string& name, NotificationBits& notifications);

}  // namespace dbase
