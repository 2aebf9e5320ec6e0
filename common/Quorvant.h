// The utility unit: a file's version text, the root data path that the
// outside practice product records, and the normal form of a folder path.
#pragma once

#include "platform/vcl/SysUtils.h"

// The FileVersion string of the file's U.S. English / Windows Latin-1 string
// table; empty text when the file, its version resource, that table or that
// key is missing.
AnsiString GetFileVersion(const AnsiString& FileName);

// The current user's "Root Data Path" of Software\Medisoft, normalised; empty
// text when none is recorded. Raises ERegistryException on a value that is not
// a string or cannot be read.
AnsiString GetRootDataPath();

// Path with one backslash appended unless it ends in one, and a to z
// upper-cased; empty text stays empty.
AnsiString NormalizePath(const AnsiString& Path);
