#pragma once

#include <QApplication>

#include "form/WindowDescription.h"

namespace sepic {

// Gives every hint of the application the timing above (Qt's own defaults differ).
void InstallHintTiming(QApplication& application);

}  // namespace sepic
