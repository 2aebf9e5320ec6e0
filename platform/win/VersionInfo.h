// The Windows version-information functions over PE32, PE32+ and ELF files,
// for version resources in the 32-bit (UTF-16) VS_VERSIONINFO layout. The
// running program's own path reads its running image, as on Windows, where
// that file cannot be replaced while the program runs.
//
// The version data that GetFileVersionInfoA hands out is the resource block
// followed by room in which VerQueryValueA places the UTF-8 copies of the
// string values it is asked for, as the ANSI functions of Windows do; the size
// that GetFileVersionInfoSizeA reports covers both.
#pragma once

#include "platform/win/WinTypes.h"

// The number of bytes the file's version data needs; 0 when the file cannot
// be read or has no well-formed version resource. *handle (when given) is set
// to 0.
DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);

// Fills data with the file's version data. Fails (FALSE), leaving data as it
// was, when the file has none or len is smaller than the size that
// GetFileVersionInfoSizeA reports: a cut-off copy could not hold the UTF-8
// values. handle is not used.
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD len, void* data);

// Resolves subBlock, a path of keys split at backslashes (empty parts are
// skipped, keys match over their full length whatever the letter case of a
// to z), in version data that GetFileVersionInfoA filled. A string value comes
// back as NUL-terminated UTF-8 text, written into the data's own room, with
// *len its length in bytes including the NUL; any other value, the root's
// fixed part among them, comes back as its stored bytes with *len their
// count. Returns FALSE when any part is missing or the data is malformed (a
// block of zero bytes among them).
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* len);
