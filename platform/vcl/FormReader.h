// The form-description reader: builds a form and its components from the
// text of its .dfm file, and the table of descriptions embedded at build time.
#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "platform/vcl/Classes.h"

// What a form publishes by name: its component fields and its handlers.
class TPublishedMembers {
 public:
  template <class T>
  void AddField(const AnsiString& name, T*& field) {
    fields_[name] = [&field](TComponent* component) {
      T* typed = dynamic_cast<T*>(component);
      if (typed == nullptr) return false;
      field = typed;
      return true;
    };
  }
  void AddHandler(const AnsiString& name, TNotifyEvent handler) {
    handlers_[name] = std::move(handler);
  }

  // Empty when no handler of that name is published.
  TNotifyEvent Handler(const AnsiString& name) const;
  bool HasField(const AnsiString& name) const { return fields_.count(name) != 0; }
  // False when the field's class does not fit the component.
  bool BindField(const AnsiString& name, TComponent* component) const;

 private:
  std::map<AnsiString, std::function<bool(TComponent*)>> fields_;
  std::map<AnsiString, TNotifyEvent> handlers_;
};

// What a description stores for the form designer alone: the icon position
// of a non-visual component, which means nothing at run time. The reader
// passes these over when the component's class does not read them.
bool IsDesignTimeProperty(const TComponent& component, const AnsiString& name);

// Reads `text` into `root`: the outer object is `root` itself (its class
// must be root.ClassName()); inner objects are created by class name in file
// order, owned by `root`. Every failure is an EReadError whose message begins
// with "<fileName>(<line>): ".
void ReadComponentDescription(TComponent& root, const TPublishedMembers& published,
                              const AnsiString& fileName, const AnsiString& text);

// The embedded descriptions, by file name ("Unit1.dfm").
void RegisterFormDescription(const char* fileName, const char* text, std::size_t size);
// nullptr when none is registered under that name.
const AnsiString* FindFormDescription(const AnsiString& fileName);
