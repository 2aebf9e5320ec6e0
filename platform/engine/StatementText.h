// Private to the engine: what the engine reads from a statement's text.
#pragma once

#include <string>

namespace engine {

// Skips blanks, line ends and SQL comments from `position` on.
std::size_t SkipBlanks(const std::string& sql, std::size_t position);
// The statement's first word, upper-cased ("UPDATE").
std::string FirstKeyword(const std::string& sql);

}  // namespace engine
