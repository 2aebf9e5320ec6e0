// Components and their ownership, and the interface through which the
// form-description reader sets a component's stored properties.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/vcl/SysUtils.h"

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual AnsiString ClassName() const { return "TObject"; }
};

// Every event of this system takes the sender and nothing else.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// One property value as a form description stores it.
struct TDfmValue {
  enum class Kind { Integer, Float, String, Identifier, Set, StringList, Binary, Collection };
  // One `item ... end` of a collection: its properties in stored order.
  using Item = std::vector<std::pair<AnsiString, TDfmValue>>;

  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  double real = 0;
  AnsiString text;                // String, Identifier, Binary (the raw bytes)
  std::vector<AnsiString> items;  // Set (identifiers), StringList (strings)
  std::vector<Item> collection;   // Collection

  // Typed reads; each raises EReadError when the value is of another kind.
  std::int64_t AsInteger() const;
  double AsFloat() const;  // Integer or Float
  const AnsiString& AsString() const;
  const AnsiString& AsIdentifier() const;
  bool AsBoolean() const;  // the identifiers True and False, any letter case
  const std::vector<AnsiString>& AsSet() const;
  const std::vector<AnsiString>& AsStringList() const;
  const std::vector<Item>& AsCollection() const;
};

class TComponent;

// What a component may ask of the reader while it reads a property.
class TPropertyReader {
 public:
  virtual ~TPropertyReader() = default;
  // The published handler of that name on the form being read; EReadError
  // when the form publishes none.
  virtual TNotifyEvent Method(const AnsiString& name) = 0;
  // A component of the form, by name, handed to `assign` once the whole
  // description has been read (references may point forward).
  virtual void ComponentReference(const AnsiString& name,
                                  std::function<void(TComponent*)> assign) = 0;
  // As ComponentReference, for a component that must be a `T`; otherwise
  // EReadError "'<name>' is not <what>".
  template <class T, class Assign>
  void TypedReference(const AnsiString& name, const char* what, Assign assign) {
    ComponentReference(name, [name, what, assign](TComponent* component) {
      auto* typed = dynamic_cast<T*>(component);
      if (typed == nullptr) throw EReadError("'" + name + "' is not " + what);
      assign(typed);
    });
  }
};

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  // Destroys the owned components, the last created first.
  ~TComponent() override;

  AnsiString ClassName() const override { return "TComponent"; }

  TComponent* Owner() const { return owner_; }
  const AnsiString& Name() const { return name_; }
  void SetName(const AnsiString& name) { name_ = name; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  // An owned component by name, without regard to case; nullptr if none.
  TComponent* FindComponent(const AnsiString& name) const;

  // Asks to be told (Notification with opRemove) when `other` is destroyed.
  void FreeNotification(TComponent* other);

  // Form-description streaming. ReadProperty returns false for a property
  // the class does not know; subclasses handle theirs and pass the rest on.
  virtual bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                            TPropertyReader& reader);
  // The nested `object` parent in the description (a control's Parent).
  // Components that cannot be children of `parent` raise EReadError.
  virtual void SetParentComponent(TComponent* parent);
  // Called once every property and reference of the description is set.
  virtual void Loaded() {}

 protected:
  // `component` is going away (opRemove); drop every pointer to it.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void RemoveOwned(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  TComponent* owner_ = nullptr;
  AnsiString name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> free_notifies_;
};

// Classes that a form description may name, by class name.
using TComponentFactory = TComponent* (*)(TComponent* owner);
void RegisterComponentClass(const AnsiString& className, TComponentFactory factory);
// nullptr when no class of that name is registered (names match exactly).
TComponentFactory FindComponentClass(const AnsiString& className);

// Registers T under `className`; define one as a static object in the file
// that defines T's constructor, so that linking T links its registration.
template <class T>
struct TRegisterComponentClass {
  explicit TRegisterComponentClass(const char* className) {
    RegisterComponentClass(className,
                           [](TComponent* owner) -> TComponent* { return new T(owner); });
  }
};
