// Private to the database components: the platform's database login dialog,
// the login prompt that is installed from the start.
#pragma once

#include "platform/vcl/SysUtils.h"

// Asks for the user name and password of the connection `connectionName` in a
// modal dialog; false when cancelled. Without a running GUI application it
// asks nothing and returns true, so the connection logs in with what it holds.
bool AdsLoginDialog(const AnsiString& connectionName, AnsiString& userName, AnsiString& password);
