#pragma once

namespace sepic {

// What a quantity is measured in (SI; efficiency in percent, as the report gives it).
enum class Unit { None, Volt, Ampere, Watt, Percent, Henry, Farad, Ohm, Hertz, VoltPerSecond, Second };

}  // namespace sepic
