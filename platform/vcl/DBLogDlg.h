// The database login dialog.
#pragma once

#include "platform/vcl/SysUtils.h"

// Asks for the user name and password of the database `DatabaseName` in a
// modal dialog; false when cancelled. Without a running GUI application it
// asks nothing and returns true, so the caller logs in with what it holds.
bool LoginDialog(const AnsiString& DatabaseName, AnsiString& UserName, AnsiString& Password);
