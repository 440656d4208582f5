#pragma once

#include <QApplication>

namespace sepic {

// A field's hint appears once the pointer has rested this long over it...
inline constexpr int kHintDelayMs = 500;
// ...and is hidden again after this long.
inline constexpr int kHintDisplayMs = 2500;

// Gives every hint of the application the timing above (Qt's own defaults differ).
void InstallHintTiming(QApplication& application);

}  // namespace sepic
