/*
 * Builds the engine's error text in the base, then copies it.
 */
#include "platform/engine/Engine.h"

namespace engine {

Error::Error(int code, const std::string& sentence)
    : std::runtime_error("Error " + std::to_string(code) + ": " + sentence),
      code_(code),
      text_(what()) {}

}  // namespace engine
