// Pictures as Qt's icons, drawn afresh for each size so that they are sharp on any screen.
#pragma once

#include <QIcon>

#include "platform/ui/picture.h"

namespace ui::qt {

QIcon icon_of(Picture picture);

}  // namespace ui::qt
