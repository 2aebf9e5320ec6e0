// The users of a data dictionary: one table in the dictionary file, with each
// password kept only as a salted hash.
#pragma once

#include <string>

namespace engine {

// The table that holds a dictionary's users. User names match without regard
// to letter case; the hash is libsodium's crypto_pwhash_str text.
inline constexpr const char* kUsersTableSql =
    "CREATE TABLE DictionaryUsers ("
    "UserName TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, "
    "PasswordHash TEXT NOT NULL)";

// A new salted hash of `password`, for the table above.
std::string HashPassword(const std::string& password);
// True when `password` is the one `hash` was made from.
bool PasswordMatches(const std::string& hash, const std::string& password);

}  // namespace engine
