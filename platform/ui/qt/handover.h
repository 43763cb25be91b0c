// The receiving end of the hand-over of files.
#pragma once

#include <string_view>

#include "platform/ui/handle.h"

class QObject;

namespace ui::qt {

// If this process claimed the instance of that class, its frame gets the files from now on, for as long as
// `owner` lives.
void listen_for_handover(std::string_view frame_class, Window frame, QObject* owner);

}  // namespace ui::qt
