// Properties that a form description stores for the form designer alone.
#pragma once

#include "platform/vcl/SysUtils.h"

// The icon position of a non-visual component; it has no effect at run time.
inline bool IsDesignTimeProperty(const AnsiString& name) {
  return name == "Left" || name == "Top" || name == "DesignInfo";
}
