// Reading the hive text. The grammar, line by line:
//   WINE REGISTRY Version 2          first line
//   ;comment   #option              (#arch=win64, #time=..., #class=..., #link)
//   [Key\\Path] 1234567890           a key section; escaped like strings, and
//                                    whatever follows the "]" is not read
//   "name"=<data>  or  @=<data>      a value of the last section, with blanks
//                                    allowed around the "="
// with <data> one of "text", str:"text", str(N):"text", dword:XXXXXXXX,
// hex:bb,bb,... and hex(N):bb,..., where a byte list ends in \ when it goes on
// in the next line. Escapes: \\ \" \a \b \e \f \n \r \t \v, \0 to \777 octal,
// \xH to \xHHHH (one UTF-16 unit), any other \c is c. Bytes above 0x7F are
// UTF-8.
//
// As in the compatibility layer's own loader, a line that breaks these rules
// is skipped and reading goes on with the next one; the values that follow a
// skipped section line belong to no key, so that they are not taken for
// values of the key before it.
#include <algorithm>

#include "platform/win/RegistryHive.h"
#include "platform/win/Utf16.h"

namespace win {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  return at;
}

// One to `most` hex digits; at ends past them.
std::optional<std::uint32_t> HexDigits(std::string_view line, std::size_t& at, int most) {
  std::uint32_t value = 0;
  int digits = 0;
  for (; digits < most && at < line.size() && HexDigit(line[at]) >= 0; ++digits) {
    value = value * 16 + static_cast<std::uint32_t>(HexDigit(line[at++]));
  }
  if (digits == 0) return std::nullopt;
  return value;
}

std::vector<std::u16string> SplitPath(std::u16string_view path) {
  std::vector<std::u16string> parts;
  while (!path.empty()) {
    const std::size_t cut = path.find(u'\\');
    if (cut != 0) parts.emplace_back(path.substr(0, cut));
    if (cut == std::u16string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return parts;
}

// Whether path begins with prefix, component by component.
bool StartsWith(const std::vector<std::u16string>& path,
                const std::vector<std::u16string>& prefix) {
  if (prefix.size() > path.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), path.begin(), SameNameIgnoringCase);
}

void AppendUnitsLe(std::vector<std::uint8_t>& data, std::u16string_view units) {
  for (const char16_t u : units) {
    data.push_back(static_cast<std::uint8_t>(u & 0xFF));
    data.push_back(static_cast<std::uint8_t>(u >> 8));
  }
}

}  // namespace

// One pass over the text, line by line.
class HiveParser {
 public:
  explicit HiveParser(std::string_view text) : text_(text) {}

  std::optional<RegistryHive> Run() {
    std::string_view line;
    if (!NextLine(line) || line != "WINE REGISTRY Version 2") return std::nullopt;
    while (NextLine(line)) {
      const std::size_t at = SkipBlanks(line, 0);
      if (at == line.size() || line[at] == ';' || line[at] == '#') continue;
      const bool read = line[at] == '[' ? Section(line, at + 1) : Value(line, at);
      if (!read) hive_.every_line_read_ = false;
    }
    return std::move(hive_);
  }

 private:
  // The next line without its line end; a CR before the LF is dropped too.
  bool NextLine(std::string_view& line) {
    if (next_ >= text_.size()) return false;
    line_start_ = next_;
    std::size_t end = text_.find('\n', next_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(next_, end - next_);
    next_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

  static bool RestIsBlank(std::string_view line, std::size_t at) {
    return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), IsBlank);
  }

  // An escaped string from at up to the unescaped delimiter; at ends past it.
  static std::optional<std::u16string> Escaped(std::string_view line, std::size_t& at,
                                               char delimiter) {
    std::u16string out;
    std::size_t plain = at;
    auto flushPlain = [&](std::size_t end) { out += Utf8ToUtf16(line.substr(plain, end - plain)); };
    while (at < line.size()) {
      const char c = line[at];
      if (c == delimiter) {
        flushPlain(at);
        ++at;
        return out;
      }
      if (c != '\\') {
        ++at;
        continue;
      }
      flushPlain(at);
      if (++at == line.size()) return std::nullopt;
      const char e = line[at++];
      switch (e) {
        case 'a':
          out += u'\a';
          break;
        case 'b':
          out += u'\b';
          break;
        case 'e':
          out += char16_t{0x1B};
          break;
        case 'f':
          out += u'\f';
          break;
        case 'n':
          out += u'\n';
          break;
        case 'r':
          out += u'\r';
          break;
        case 't':
          out += u'\t';
          break;
        case 'v':
          out += u'\v';
          break;
        case 'x': {
          const auto unit = HexDigits(line, at, 4);
          if (!unit) return std::nullopt;
          out += static_cast<char16_t>(*unit);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            unsigned value = static_cast<unsigned>(e - '0');
            for (int digits = 1;
                 digits < 3 && at < line.size() && line[at] >= '0' && line[at] <= '7'; ++digits) {
              value = value * 8 + static_cast<unsigned>(line[at++] - '0');
            }
            out += static_cast<char16_t>(value);
          } else {
            out += Utf8ToUtf16(std::string_view(&e, 1));
          }
      }
      plain = at;
    }
    return std::nullopt;
  }

  // After "[": the path and "]". The time stamp that follows is not needed.
  bool Section(std::string_view line, std::size_t at) {
    const auto path = Escaped(line, at, ']');
    in_section_ = path.has_value();
    if (!path) return false;
    hive_.keys_.push_back({SplitPath(*path), {}});
    return true;
  }

  bool Value(std::string_view line, std::size_t at) {
    if (!in_section_) return false;
    std::u16string name;
    if (line[at] == '@') {
      ++at;
    } else if (line[at] == '"') {
      auto quoted = Escaped(line, ++at, '"');
      if (!quoted) return false;
      name = std::move(*quoted);
    } else {
      return false;
    }
    at = SkipBlanks(line, at);
    if (at == line.size() || line[at] != '=') return false;
    auto value = Data(line, SkipBlanks(line, at + 1));
    if (!value) return false;
    hive_.keys_.back().values.emplace_back(std::move(name), std::move(*value));
    return true;
  }

  // One to eight hex digits, as many as 32 bits hold; at ends past them.
  static std::optional<std::uint32_t> HexNumber(std::string_view line, std::size_t& at) {
    const auto number = HexDigits(line, at, 8);
    if (at < line.size() && HexDigit(line[at]) >= 0) return std::nullopt;
    return number;
  }

  std::optional<RegistryValue> Data(std::string_view line, std::size_t at) {
    const std::string_view rest = line.substr(at);
    if (rest.starts_with("\"")) return Text(line, at + 1, REG_SZ);
    if (rest.starts_with("str:\"")) return Text(line, at + 5, REG_SZ);
    if (rest.starts_with("hex:")) return Bytes(line, at + 4, REG_BINARY);
    if (rest.starts_with("dword:")) return Dword(line, at + 6);
    // str(N):"text" and hex(N):bytes, N in hexadecimal.
    const bool text = rest.starts_with("str(");
    if (!text && !rest.starts_with("hex(")) return std::nullopt;
    at += 4;
    const auto type = HexNumber(line, at);
    if (!type || line.substr(at, 2) != "):") return std::nullopt;
    at += 2;
    if (!text) return Bytes(line, at, *type);
    if (at >= line.size() || line[at] != '"') return std::nullopt;
    return Text(line, at + 1, *type);
  }

  static std::optional<RegistryValue> Text(std::string_view line, std::size_t at, DWORD type) {
    const auto text = Escaped(line, at, '"');
    if (!text || !RestIsBlank(line, at)) return std::nullopt;
    RegistryValue value{type, {}};
    AppendUnitsLe(value.Data, *text);
    AppendUnitsLe(value.Data, std::u16string_view(u"\0", 1));
    return value;
  }

  static std::optional<RegistryValue> Dword(std::string_view line, std::size_t at) {
    const auto number = HexNumber(line, at);
    if (!number || !RestIsBlank(line, at)) return std::nullopt;
    RegistryValue value{REG_DWORD, {}};
    for (int shift = 0; shift < 32; shift += 8) {
      value.Data.push_back(static_cast<std::uint8_t>(*number >> shift));
    }
    return value;
  }

  // Bytes of one or two hex digits split by commas; a line that ends in a
  // backslash goes on in the next one. When a following line is not bytes,
  // the value is dropped and that line is read again on its own: it may be
  // the next section, whose values must not be lost with this one.
  std::optional<RegistryValue> Bytes(std::string_view line, std::size_t at, DWORD type) {
    RegistryValue value{type, {}};
    bool continued = false;
    const auto notBytes = [&]() -> std::optional<RegistryValue> {
      if (continued) next_ = line_start_;
      return std::nullopt;
    };
    for (;;) {
      at = SkipBlanks(line, at);
      if (at == line.size()) return value;
      if (line[at] == '\\') {
        if (!RestIsBlank(line, at + 1) || !NextLine(line)) return std::nullopt;
        at = 0;
        continued = true;
        continue;
      }
      const auto byte = HexDigits(line, at, 2);
      if (!byte) return notBytes();
      value.Data.push_back(static_cast<std::uint8_t>(*byte));
      at = SkipBlanks(line, at);
      if (at < line.size() && line[at] == ',') {
        ++at;
      } else if (at < line.size() && line[at] != '\\') {
        return notBytes();
      }
    }
  }

  std::string_view text_;
  std::size_t next_ = 0;
  std::size_t line_start_ = 0;  // of the line that NextLine gave last
  bool in_section_ = false;     // whether values have a key to go to
  RegistryHive hive_;
};

std::optional<RegistryHive> RegistryHive::Parse(std::string_view text) {
  return HiveParser(text).Run();
}

bool RegistryHive::KeyExists(std::u16string_view keyPath) const {
  const auto wanted = SplitPath(keyPath);
  return std::any_of(keys_.begin(), keys_.end(),
                     [&](const Key& key) { return StartsWith(key.path, wanted); });
}

const RegistryValue* RegistryHive::FindValue(std::u16string_view keyPath,
                                             std::u16string_view name) const {
  const auto wanted = SplitPath(keyPath);
  const RegistryValue* found = nullptr;
  for (const Key& key : keys_) {
    if (key.path.size() != wanted.size() || !StartsWith(key.path, wanted)) continue;
    for (const auto& [valueName, value] : key.values) {
      if (SameNameIgnoringCase(valueName, name)) found = &value;
    }
  }
  return found;
}

}  // namespace win
