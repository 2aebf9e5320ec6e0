// The engine's settings with the switches of EngineTesting.h: these
// definitions replace the program's (platform/engine/Settings.cpp), so they
// must define every function that Settings.h declares.
#include <string>

#include "EngineTesting.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

std::function<bool(const std::string&)>& Withheld() {
  static std::function<bool(const std::string&)> predicate;
  return predicate;
}

std::function<std::optional<std::int64_t>(const std::string&)>& Reported() {
  static std::function<std::optional<std::int64_t>(const std::string&)> count;
  return count;
}

std::chrono::milliseconds& Wait() {
  static std::chrono::milliseconds wait = kLockWait;
  return wait;
}

}  // namespace

void SetCountWithheld(std::function<bool(const std::string& sql)> predicate) {
  Withheld() = std::move(predicate);
}

void SetCountReported(std::function<std::optional<std::int64_t>(const std::string& sql)> count) {
  Reported() = std::move(count);
}

void SetLockWait(std::chrono::milliseconds wait) {
  Wait() = wait;
}

std::chrono::milliseconds LockWait() {
  return Wait();
}

std::optional<std::int64_t> ReportedCount(std::string_view sql, std::int64_t changes) {
  const std::string text(sql);
  if (Withheld() && Withheld()(text)) return std::nullopt;
  if (Reported()) {
    if (std::optional<std::int64_t> count = Reported()(text)) return count;
  }
  return changes;
}

}  // namespace engine
