// Private helper of the controls: an enumerated property as a form
// description writes it, by the identifier of its value.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/vcl/Classes.h"

template <class E>
E ReadEnum(const TDfmValue& value, std::initializer_list<std::pair<const char*, E>> names) {
  const AnsiString& identifier = value.AsIdentifier();
  for (const auto& [name, item] : names) {
    if (SameText(identifier, name)) return item;
  }
  throw EReadError("Invalid property value");
}
