#pragma once

// Resource names shared by sepic.rc and the code.
#define SEPIC_ICON_NAME "MAINICON"
#define SEPIC_SCHEMATIC_NAME "SCHEMATIC"
