// The plain message box.
#pragma once

#include "platform/vcl/SysUtils.h"

// A modal box centred on the screen with `Msg`, the application title as
// caption, no icon and one "OK" button that is both default and cancel.
void ShowMessage(const AnsiString& Msg);
