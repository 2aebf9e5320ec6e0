/*
 * Makes and checks the salted password hashes of dictionary users through libsodium.
 */
#include "platform/engine/Dictionary.h"

#include <sodium.h>

#include <stdexcept>

namespace engine {
namespace {

void StartSodium() {
  // A repeated sodium_init returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("The password hashing library cannot start");
}

}  // namespace

std::string HashPassword(const std::string& password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("Not enough memory to hash a password");
  }
  return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  StartSodium();
  // The salt and cost limits are read back from the hash text itself.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace engine
