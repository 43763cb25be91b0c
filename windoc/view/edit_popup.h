// The menu that the right button opens in every edit view. Its commands go to the view's frame.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/menu.h"

class EditPopup {
public:
    // What only the main frame knows. While one is empty, its item is disabled.
    std::function<bool()> has_found_files;
    std::function<bool()> version_control_on;

    const ui::Menu& Menu();
    // The flags are those of the view, which has them from its file type.
    void EnableItems(uint32_t view_flags, bool has_file_name);

private:
    ui::Menu menu_;
};

inline EditPopup edit_popup;
