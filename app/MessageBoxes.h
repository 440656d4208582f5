#pragma once

#include "window/MessageBoxes.h"

namespace sepic {

// Real QMessageBox dialogs, owned by the active window (none: application-modal).
MessageBoxes& QtMessageBoxes();

}  // namespace sepic
