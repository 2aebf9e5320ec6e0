#include "platform/engine/EngineTesting.h"

#include "platform/engine/StatementText.h"

namespace engine {
namespace {

std::function<bool(const std::string&)>& Withheld() {
  static std::function<bool(const std::string&)> predicate;
  return predicate;
}

std::chrono::milliseconds& Wait() {
  static std::chrono::milliseconds wait{5000};
  return wait;
}

}  // namespace

void SetCountWithheld(std::function<bool(const std::string& sql)> predicate) {
  Withheld() = std::move(predicate);
}

bool CountWithheld(const std::string& sql) {
  return Withheld() && Withheld()(sql);
}

void SetLockWait(std::chrono::milliseconds wait) {
  Wait() = wait;
}

std::chrono::milliseconds LockWait() {
  return Wait();
}

}  // namespace engine
