/*
 * Finds where a statement's words begin, for refusing a second statement and recognising
 * row-changing ones.
 */
#include "platform/engine/StatementText.h"

#include <cctype>

#include "platform/win/AsciiText.h"

namespace engine {

std::size_t SkipBlanks(const std::string& sql, std::size_t position) {
  while (position < sql.size()) {
    if (std::isspace(static_cast<unsigned char>(sql[position]))) {
      ++position;
    } else if (sql.compare(position, 2, "--") == 0) {
      position = sql.find('\n', position);
      if (position == std::string::npos) return sql.size();
    } else if (sql.compare(position, 2, "/*") == 0) {
      position = sql.find("*/", position + 2);
      if (position == std::string::npos) return sql.size();
      position += 2;
    } else {
      break;
    }
  }
  return position;
}

std::string FirstKeyword(const std::string& sql) {
  std::string word;
  // Yields an empty word when no letter comes first, as in "(SELECT 1)".
  for (std::size_t i = SkipBlanks(sql, 0); i < sql.size() && win::IsAsciiLetter(sql[i]); ++i) {
    word += win::AsciiUpper(sql[i]);
  }
  return word;
}

}  // namespace engine
