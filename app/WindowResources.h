#pragma once

#include <QIcon>

namespace sepic {

// The shared drawing and icon (form/), compiled in as Qt resources.
inline constexpr char kSchematicResource[] = ":/sepic/schematic.svg";
inline constexpr char kIconPixelsResource[] = ":/sepic/sepic-icon.rgba";

// Registers the window's compiled-in resources (schematic, icon). The library is
// static, so nothing would pull them into the program otherwise. Idempotent.
void LoadWindowResources();

// The program's icon, 32 x 32 with an alpha channel, from the raw pixels compiled in
// (the picture of packaging/sepic.svg, drawn for 32 pixels, with no image decoder to look
// up at start-up). A null icon if the resource is missing or of the wrong size.
QIcon WindowIcon();

}  // namespace sepic
