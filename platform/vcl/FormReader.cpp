/*
 * Builds a form from its textual description in a single pass. The Lexer cuts the text into
 * tokens, and the Reader descends through the nested objects, creating components, binding them to
 * the form's fields and applying each property as soon as its value is read. References to other
 * components wait until the whole text is read, and only then are the components told that they
 * are loaded. Syntax and property errors leave through Lexer::Fail, which puts the file name and
 * line before the message. The table of embedded descriptions at the end is separate from the
 * parsing.
 */
#include "platform/vcl/FormReader.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/win/AsciiText.h"
#include "platform/win/Utf16.h"

namespace {

// A local static, so descriptions can be registered while other static objects are still being
// initialised.
std::map<AnsiString, AnsiString>& Descriptions() {
  static std::map<AnsiString, AnsiString> table;
  return table;
}

bool IsIdentifierStart(char c) {
  return win::IsAsciiLetter(c) || c == '_';
}
// The dot counts as part of a name, so a dotted property such as Font.Name arrives as one token.
bool IsIdentifierPart(char c) {
  return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
// The value of a hexadecimal digit (which `c` must be).
unsigned HexDigit(char c) {
  return IsDigit(c) ? c - '0' : win::AsciiLower(c) - 'a' + 10;
}

// Strings are held decoded, without quotes or character codes, and hexadecimal integers already in
// decimal. The line is the one where the token starts, and the default kind marks the end of the
// text.
struct Token {
  enum class Kind { Identifier, Integer, Float, String, Symbol, End };
  Kind kind = Kind::End;
  AnsiString text;  // identifier, string contents, number text or the symbol
  int line = 1;
};

// Splits the description into tokens; knows nothing of objects.
class Lexer {
 public:
  Lexer(const AnsiString& text, const AnsiString& fileName) : text_(text), file_(fileName) {}

  // Scans one token ahead at most. The reference is to next_, which the next scan overwrites, so a
  // caller that needs the token for longer uses Take, which returns a copy.
  const Token& Peek() {
    if (!peeked_) {
      next_ = Scan();
      peeked_ = true;
    }
    return next_;
  }
  Token Take() {
    Peek();
    peeked_ = false;
    return next_;
  }
  [[noreturn]] void Fail(int line, const AnsiString& message) const {
    throw EReadError(file_ + "(" + std::to_string(line) + "): " + message);
  }
  // Hex digits up to the closing brace of a binary value.
  AnsiString TakeBinary(int line) {
    // Reads at pos_ directly, so it must be called straight after the opening brace is taken, with
    // nothing peeked. Characters that are not hex digits are passed over, and errors name the line
    // of the opening brace.
    AnsiString bytes;
    AnsiString digits;
    while (pos_ < text_.size() && text_[pos_] != '}') {
      char c = text_[pos_++];
      if (c == '\n') ++line_;
      if (std::isxdigit(static_cast<unsigned char>(c)) != 0) digits += c;
    }
    if (pos_ >= text_.size() || digits.size() % 2 != 0) Fail(line, "Invalid binary value");
    ++pos_;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
      // Two digits make a byte, the high half first: A1 gives 10 * 16 + 1 = 161.
      bytes += static_cast<char>(HexDigit(digits[i]) << 4 | HexDigit(digits[i + 1]));
    }
    return bytes;
  }

 private:
  void SkipBlanks() {
    // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative where char is signed,
    // which would drop them as blanks.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  // The first character decides the kind of token. A sign starts a number only when a digit or $
  // follows it; otherwise it is a symbol, which is how the + between two strings reaches
  // ContinueString.
  Token Scan() {
    SkipBlanks();
    Token token;
    token.line = line_;
    if (pos_ >= text_.size()) return token;
    char c = text_[pos_];
    if (IsIdentifierStart(c)) {
      token.kind = Token::Kind::Identifier;
      while (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) token.text += text_[pos_++];
    } else if (c == '\'' || c == '#') {
      token.kind = Token::Kind::String;
      token.text = ScanString();
    } else if (IsDigit(c) || c == '$' ||
               ((c == '-' || c == '+') && pos_ + 1 < text_.size() &&
                (IsDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '$'))) {
      ScanNumber(token);
    } else {
      token.kind = Token::Kind::Symbol;
      token.text = AnsiString(1, c);
      ++pos_;
    }
    return token;
  }

  // Quoted stretches and #nn character codes side by side make one string.
  AnsiString ScanString() {
    // 'It''s' gives It's, and 'a'#13#10'b' gives one string of four bytes. A blank between two
    // pieces ends the string, so the next piece is a separate token.
    AnsiString result;
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
      if (text_[pos_] == '#') {
        ++pos_;
        bool hex = pos_ < text_.size() && text_[pos_] == '$';
        if (hex) ++pos_;
        std::size_t start = pos_;
        while (pos_ < text_.size() &&
               (hex ? std::isxdigit(static_cast<unsigned char>(text_[pos_])) != 0
                    : IsDigit(text_[pos_]))) {
          ++pos_;
        }
        // Seven digits, decimal or hex, fit an unsigned long, so stoul cannot overflow before the
        // range check below.
        if (pos_ == start || pos_ - start > 7) Fail(line_, "Invalid character code");
        unsigned long code = std::stoul(text_.substr(start, pos_ - start), nullptr, hex ? 16 : 10);
        if (code > 0x10FFFF) Fail(line_, "Invalid character code");
        // UTF-8 is the ANSI code page of this platform.
        win::AppendUtf8(result, static_cast<char32_t>(code));
        continue;
      }
      ++pos_;
      for (;;) {
        // A string may not run over a line break, so a missing quote is reported on its own line
        // and line_ needs no counting here.
        if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') {
          Fail(line_, "Unterminated string");
        }
        if (text_[pos_] == '\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            result += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        result += text_[pos_++];
      }
    }
    return result;
  }

  // Only collects the text of the number; ParseNumber converts it later. $FF is stored as 255 and
  // -$10 as -16.
  void ScanNumber(Token& token) {
    token.kind = Token::Kind::Integer;
    if (text_[pos_] == '-' || text_[pos_] == '+') token.text += text_[pos_++];
    if (pos_ < text_.size() && text_[pos_] == '$') {
      ++pos_;
      std::size_t start = pos_;
      unsigned long long value = 0;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_])) != 0) {
        // A value above this limit would lose its top bits in the shift below, so it is refused
        // before another digit is added.
        if (value > std::numeric_limits<unsigned long long>::max() >> 4) {
          Fail(line_, "Number out of range");
        }
        value = value << 4 | HexDigit(text_[pos_++]);
      }
      if (pos_ == start) Fail(line_, "Invalid number");
      // In decimal with its sign, so that the range of the value is checked
      // once, where every integer is.
      token.text += std::to_string(value);
      return;
    }
    while (pos_ < text_.size() && IsDigit(text_[pos_])) token.text += text_[pos_++];
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
      token.kind = Token::Kind::Float;
      // Deliberately loose: a sign is taken only right after an e, but 1.2.3 passes here as one
      // token and fails in ParseNumber.
      while (pos_ < text_.size() && (IsDigit(text_[pos_]) || text_[pos_] == '.' ||
                                     text_[pos_] == 'e' || text_[pos_] == 'E' ||
                                     ((text_[pos_] == '-' || text_[pos_] == '+') &&
                                      (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E')))) {
        token.text += text_[pos_++];
      }
    }
  }

  // Both are references, so the text and the file name must outlive the lexer.
  const AnsiString& text_;
  const AnsiString& file_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool peeked_ = false;
  Token next_;
};

// A property may name a component that the text creates further down, so the assignment is kept
// here with its position until every object exists.
struct PendingReference {
  AnsiString target;
  std::function<void(TComponent*)> assign;
  AnsiString where;  // "Component.Property"
  int line;
};

// A recursive-descent parser that also hands itself to the components as their TPropertyReader:
// while a component reads a property, it can call back for a handler or a reference to another
// component.
class Reader : public TPropertyReader {
 public:
  Reader(TComponent& root, const TPublishedMembers& published, const AnsiString& fileName,
         const AnsiString& text)
      : root_(root), published_(published), lexer_(text, fileName) {}

  void Read() {
    // The order matters: references need all components to exist, and Loaded runs only once they
    // are assigned. Components are told in order of creation, parents before their children, and
    // the form last.
    ReadObject(nullptr);
    const Token& rest = lexer_.Peek();
    if (rest.kind != Token::Kind::End) lexer_.Fail(rest.line, "End of description expected");
    ResolveReferences();
    for (TComponent* component : created_) component->Loaded();
    root_.Loaded();
  }

  TNotifyEvent Method(const AnsiString& name) override {
    TNotifyEvent handler = published_.Handler(name);
    // Thrown without a position; when a component asks during ReadProperty, ApplyProperty catches
    // it and adds file, line and property.
    if (!handler) throw EReadError("Method " + name + " not found in " + root_.ClassName());
    return handler;
  }

  void ComponentReference(const AnsiString& name,
                          std::function<void(TComponent*)> assign) override {
    // where_ and line_ describe the property being applied now; by the time the reference is
    // resolved they have moved on, so they are copied.
    references_.push_back({name, std::move(assign), where_, line_});
  }

 private:
  Token Expect(Token::Kind kind, const char* what) {
    Token token = lexer_.Take();
    if (token.kind != kind) lexer_.Fail(token.line, AnsiString(what) + " expected");
    return token;
  }
  bool IsSymbol(const Token& token, const char* symbol) const {
    return token.kind == Token::Kind::Symbol && token.text == symbol;
  }
  void ExpectSymbol(const char* symbol) {
    Token token = lexer_.Take();
    if (!IsSymbol(token, symbol)) lexer_.Fail(token.line, AnsiString("'") + symbol + "' expected");
  }

  // Objects and collections nest by recursion, here and in the toolkit
  // beneath the controls: real forms nest a few levels, a description that
  // nests thousands would run out of stack.
  static constexpr int kMaxNesting = 32;
  // Counts a level for as long as it is in scope, also when an exception unwinds. Objects and
  // collections share the count: 32 levels together pass and the 33rd fails. The check comes
  // before the increment because a constructor that throws gets no destructor call to undo it.
  class Nesting {
   public:
    Nesting(Reader& reader, int line, const char* what) : depth_(reader.depth_) {
      if (depth_ == kMaxNesting) reader.lexer_.Fail(line, AnsiString(what) + " nested too deeply");
      ++depth_;
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    int& depth_;
  };

  // `parent` is the enclosing component; nullptr for the outer object.
  void ReadObject(TComponent* parent) {
    Token keyword = Expect(Token::Kind::Identifier, "object");
    if (!SameText(keyword.text, "object")) lexer_.Fail(keyword.line, "object expected");
    Nesting nesting(*this, keyword.line, "Objects");
    AnsiString name;
    // The first identifier is taken for the class until a colon shows that it was the name:
    // "object Button1: TButton" has both, "object TButton" only the class.
    AnsiString className = Expect(Token::Kind::Identifier, "Class name").text;
    if (IsSymbol(lexer_.Peek(), ":")) {
      lexer_.Take();
      name = className;
      className = Expect(Token::Kind::Identifier, "Class name").text;
    }
    TComponent* component = parent == nullptr ? OpenRoot(className, name, keyword.line)
                                              : CreateChild(className, name, parent, keyword.line);
    // Bound before its properties and children are read, so the form's field is already set while
    // they are applied. The form itself has no field to bind.
    if (parent != nullptr) BindField(component, name, keyword.line);
    for (;;) {
      const Token& next = lexer_.Peek();
      if (next.kind == Token::Kind::End) lexer_.Fail(next.line, "end expected");
      if (next.kind == Token::Kind::Identifier && SameText(next.text, "end")) {
        lexer_.Take();
        return;
      }
      // Properties and inner objects may come in any order; the words "end" and "object" are
      // therefore not available as property names here.
      if (next.kind == Token::Kind::Identifier && SameText(next.text, "object")) {
        ReadObject(component);
      } else {
        ReadProperty(component);
      }
    }
  }

  // An unnamed outer object keeps the name the form already has.
  TComponent* OpenRoot(const AnsiString& className, const AnsiString& name, int line) {
    // An exact comparison, unlike the keywords, which go through SameText.
    if (className != root_.ClassName()) {
      lexer_.Fail(line, "Class " + className + " does not match " + root_.ClassName());
    }
    if (!name.empty()) root_.SetName(name);
    return &root_;
  }

  TComponent* CreateChild(const AnsiString& className, const AnsiString& name, TComponent* parent,
                          int line) {
    TComponentFactory factory = FindComponentClass(className);
    if (factory == nullptr) lexer_.Fail(line, "Class " + className + " not found");
    TComponent* component = nullptr;
    try {
      // The form is the owner at every depth; the enclosing component becomes the parent
      // separately, below.
      component = factory(&root_);
      component->SetName(name);
      // Non-visual components sit in the form only; controls always get
      // their parent, and a component in a control must be able to be one.
      if (dynamic_cast<TControl*>(component) != nullptr || parent != &root_) {
        component->SetParentComponent(parent);
      }
    } catch (const Exception& e) {
      // Errors from the constructor, the naming or the parenting carry no position, so the line of
      // the object is added here.
      lexer_.Fail(line, e.Message());
    }
    created_.push_back(component);
    return component;
  }

  // An unnamed component is left unbound, but a named one must have a published field of a fitting
  // class: a TPanel cannot go into a field declared as TTimer.
  void BindField(TComponent* component, const AnsiString& name, int line) {
    if (name.empty()) return;
    if (!published_.HasField(name)) {
      lexer_.Fail(line, "Field " + root_.ClassName() + "." + name + " does not exist");
    }
    if (!published_.BindField(name, component)) {
      lexer_.Fail(line, "Field " + root_.ClassName() + "." + name + " is not of class " +
                            component->ClassName());
    }
  }

  void ReadProperty(TComponent* component) {
    Token name = Expect(Token::Kind::Identifier, "Property name");
    ExpectSymbol("=");
    // The value is parsed outside the try block of ApplyProperty, so a syntax error, which already
    // has its position, is not wrapped a second time.
    TDfmValue value = ReadValue();
    ApplyProperty(component, name, value);
  }

  void ApplyProperty(TComponent* component, const Token& name, const TDfmValue& value) {
    // Set before the component is called, because ReadProperty may call back into
    // ComponentReference, which records them.
    where_ = component->Name() + "." + name.text;
    line_ = name.line;
    bool known = false;
    try {
      known = component->ReadProperty(name.text, value, *this);
    } catch (const Exception& e) {
      lexer_.Fail(name.line, "Error reading " + where_ + ": " + e.Message());
    }
    // The component is asked first; only a name it does not know may be passed over as a
    // designer's property.
    if (!known && !IsDesignTimeProperty(*component, name.text)) {
      lexer_.Fail(name.line,
                  "Error reading " + where_ + ": Property " + name.text + " does not exist");
    }
  }

  // Numbers are read the same in every locale (the toolkit sets the user's);
  // one the value types cannot hold is an error of the description.
  template <class T>
  T ParseNumber(const Token& number) {
    std::string_view text = number.text;
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) lexer_.Fail(number.line, "Number out of range");
    // from_chars stops at the first character it cannot use, so 1.2.3 would quietly read as 1.2
    // without the comparison of the end.
    if (error != std::errc() || end != text.data() + text.size()) {
      lexer_.Fail(number.line, "Invalid number");
    }
    return value;
  }

  // The bracket that opens a set, list, collection or binary value is already taken when its
  // reader starts, and that reader takes the closing one. Any other symbol, or the end of the
  // text, falls out of the switch to the failure below.
  TDfmValue ReadValue() {
    Token token = lexer_.Take();
    TDfmValue value;
    switch (token.kind) {
      case Token::Kind::Integer:
        value.kind = TDfmValue::Kind::Integer;
        value.integer = ParseNumber<std::int64_t>(token);
        return value;
      case Token::Kind::Float:
        value.kind = TDfmValue::Kind::Float;
        value.real = ParseNumber<double>(token);
        return value;
      case Token::Kind::String:
        value.kind = TDfmValue::Kind::String;
        value.text = ContinueString(token.text);
        return value;
      case Token::Kind::Identifier:
        value.kind = TDfmValue::Kind::Identifier;
        value.text = token.text;
        return value;
      case Token::Kind::Symbol:
        if (token.text == "[") return ReadSet();
        if (token.text == "(") return ReadList();
        if (token.text == "<") return ReadCollection(token.line);
        if (token.text == "{") {
          value.kind = TDfmValue::Kind::Binary;
          value.text = lexer_.TakeBinary(token.line);
          return value;
        }
        break;
      case Token::Kind::End:
        break;
    }
    lexer_.Fail(token.line, "Property value expected");
  }

  // 'first' + 'second' across lines.
  AnsiString ContinueString(AnsiString text) {
    while (IsSymbol(lexer_.Peek(), "+")) {
      lexer_.Take();
      text += Expect(Token::Kind::String, "String").text;
    }
    return text;
  }

  TDfmValue ReadSet() {
    TDfmValue value;
    value.kind = TDfmValue::Kind::Set;
    // An empty set is handled apart because the loop demands an identifier first, which also makes
    // a comma before the closing bracket an error.
    if (IsSymbol(lexer_.Peek(), "]")) {
      lexer_.Take();
      return value;
    }
    for (;;) {
      value.items.push_back(Expect(Token::Kind::Identifier, "Identifier").text);
      Token separator = lexer_.Take();
      if (IsSymbol(separator, "]")) return value;
      if (!IsSymbol(separator, ",")) lexer_.Fail(separator.line, "',' or ']' expected");
    }
  }

  // Items are separated by blanks alone: ('a' 'b') has two items, ('a' + 'b') one. Numbers and
  // identifiers are kept as text, so $10 becomes the item 16. The end of the text is neither, so a
  // list left open fails instead of looping.
  TDfmValue ReadList() {
    TDfmValue value;
    value.kind = TDfmValue::Kind::StringList;
    while (!IsSymbol(lexer_.Peek(), ")")) {
      Token item = lexer_.Take();
      if (item.kind == Token::Kind::String) {
        value.items.push_back(ContinueString(item.text));
      } else if (item.kind == Token::Kind::Integer || item.kind == Token::Kind::Identifier) {
        value.items.push_back(item.text);
      } else {
        lexer_.Fail(item.line, "')' expected");
      }
    }
    lexer_.Take();
    return value;
  }

  // < item Name = value ... end item ... end >
  TDfmValue ReadCollection(int line) {
    // An item's value may itself be a collection, which comes back here through ReadValue, so each
    // level is counted.
    Nesting nesting(*this, line, "Collections");
    TDfmValue value;
    value.kind = TDfmValue::Kind::Collection;
    while (!IsSymbol(lexer_.Peek(), ">")) {
      Token keyword = Expect(Token::Kind::Identifier, "item");
      if (!SameText(keyword.text, "item")) lexer_.Fail(keyword.line, "item expected");
      // The reference stays valid while the item is filled: an inner collection grows its own
      // value, and this one grows only at the next item.
      TDfmValue::Item& item = value.collection.emplace_back();
      for (;;) {
        Token name = Expect(Token::Kind::Identifier, "Property name");
        if (SameText(name.text, "end")) break;
        ExpectSymbol("=");
        // Pairs keep the order of the text, and a repeated name is kept as another pair.
        item.emplace_back(name.text, ReadValue());
      }
    }
    lexer_.Take();
    return value;
  }

  // Runs after the outer object is closed, so forward references work. The form's own name is
  // tried before the components it owns, and an error is reported at the property that made the
  // reference.
  void ResolveReferences() {
    for (const PendingReference& reference : references_) {
      TComponent* target =
          SameText(reference.target, root_.Name()) ? &root_ : root_.FindComponent(reference.target);
      if (target == nullptr) {
        lexer_.Fail(reference.line, "Error reading " + reference.where + ": Component " +
                                        reference.target + " not found");
      }
      try {
        reference.assign(target);
      } catch (const Exception& e) {
        lexer_.Fail(reference.line, "Error reading " + reference.where + ": " + e.Message());
      }
    }
  }

  TComponent& root_;
  const TPublishedMembers& published_;
  Lexer lexer_;
  // In order of creation and without the form; the pointers are kept only for the Loaded calls,
  // not for ownership.
  std::vector<TComponent*> created_;
  std::vector<PendingReference> references_;
  AnsiString where_;
  int line_ = 0;
  int depth_ = 0;
};

}  // namespace

// For a control Left and Top are real geometry, so they are not excused here; if its class does
// not read them, that is an error.
bool IsDesignTimeProperty(const TComponent& component, const AnsiString& name) {
  return dynamic_cast<const TControl*>(&component) == nullptr &&
         (name == "Left" || name == "Top" || name == "DesignInfo");
}

TNotifyEvent TPublishedMembers::Handler(const AnsiString& name) const {
  auto found = handlers_.find(name);
  return found == handlers_.end() ? TNotifyEvent() : found->second;
}

// The stored function casts the component and sets the field only when the cast succeeds. False
// also covers an unknown name, which is why the Reader asks HasField first to tell the two errors
// apart.
bool TPublishedMembers::BindField(const AnsiString& name, TComponent* component) const {
  auto found = fields_.find(name);
  return found != fields_.end() && found->second(component);
}

// Nothing is rolled back here on failure: components created before the error are left as they
// are, and Loaded may not have been called on them.
void ReadComponentDescription(TComponent& root, const TPublishedMembers& published,
                              const AnsiString& fileName, const AnsiString& text) {
  Reader(root, published, fileName, text).Read();
}

void RegisterFormDescription(const char* fileName, const char* text, std::size_t size) {
  // The length is given, so the text need not end in a null character. Registering a name again
  // replaces its text.
  Descriptions()[fileName] = AnsiString(text, size);
}

// Map entries do not move, so the pointer stays valid when more descriptions are registered;
// registering the same name changes the text it points to.
const AnsiString* FindFormDescription(const AnsiString& fileName) {
  auto found = Descriptions().find(fileName);
  return found == Descriptions().end() ? nullptr : &found->second;
}
