#!/usr/bin/env bash
# The layers whose figures every edition prints alike call the portable elementary
# functions (platform/numeric/PortableMath.h), never the system's: each C++ library
# rounds std::pow, std::exp, std::sin ... its own way, and the last digits would differ
# between the native, Windows and web editions. std::sqrt, fabs and the like are exact
# everywhere and stay.
#   usage: no_system_math.sh PROJECT_ROOT
set -u
cd "$1" || exit 2
pattern='std::(pow|exp|exp2|expm1|log|log10|log2|log1p|sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|hypot|cbrt|tgamma|lgamma|erf|erfc|arg|abs|polar)\('
found="$(grep -rnE "$pattern" design report command form --include='*.cpp' --include='*.h' --include='*.inl')"
if [ -n "$found" ]; then
  echo "calls to the system's elementary functions where the editions must agree (use portable::):"
  echo "$found"
  exit 1
fi
echo "no system elementary function in design/, report/, command/, form/"
