// The login prompt that a connection to a data dictionary asks for its user
// name and password. The platform's database login dialog is installed from
// the start (outside a GUI application it asks nothing); tests install their
// own.
#pragma once

#include <functional>

#include "platform/vcl/SysUtils.h"

// Shows `connectionName`, lets the user change `userName` and `password`
// (given as the connection holds them) and returns false when cancelled.
using TAdsLoginPrompt = std::function<bool(const AnsiString& connectionName, AnsiString& userName,
                                           AnsiString& password)>;

// Installs `prompt` (an empty one removes it) and returns the one it replaces.
// With none installed a connection logs in with its own Username and Password,
// as with LoginPrompt False, and the engine accepts or refuses them.
TAdsLoginPrompt SetAdsLoginPrompt(TAdsLoginPrompt prompt);
const TAdsLoginPrompt& AdsLoginPrompt();
