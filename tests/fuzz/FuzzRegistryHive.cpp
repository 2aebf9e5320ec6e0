// The hive reader: parsing, then the lookups the registry functions make.
#include <cstdint>
#include <string_view>

#include "platform/win/RegistryHive.h"

namespace {

// The bytes of a found value are read, so that a value pointing at freed or
// foreign memory is caught.
void Find(const win::RegistryHive& hive, std::u16string_view key, std::u16string_view name) {
  const win::RegistryValue* value = hive.FindValue(key, name);
  if (value == nullptr) return;
  volatile std::uint8_t sum = static_cast<std::uint8_t>(value->Type);
  for (const std::uint8_t byte : value->Data) sum = sum + byte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto hive =
      win::RegistryHive::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!hive) return 0;
  hive->KeyExists(u"");
  hive->KeyExists(u"Software\\Medisoft");
  Find(*hive, u"Software\\Medisoft", u"Root Data Path");
  Find(*hive, u"software\\MEDISOFT\\", u"");
  Find(*hive, u"Software\\Medisoft\\Sub Key", u"Q");
  return 0;
}
