/*
 * Reads stored property values by kind, runs the ownership tree of components and keeps the table
 * of classes that a description may name. A component enters its owner's list on construction and
 * leaves it on destruction, when its siblings, its owner and the components linked by
 * FreeNotification are told. These lists hold plain pointers, so each removal has to happen before
 * the object is gone.
 */
#include "platform/vcl/Classes.h"

#include <algorithm>
#include <map>

namespace {

[[noreturn]] void WrongKind(const char* wanted) {
  throw EReadError(AnsiString("Invalid property value: ") + wanted + " expected");
}

// Built on first use, so that registrations made by static objects in other files work whatever
// order those files are initialised in.
std::map<AnsiString, TComponentFactory>& ClassTable() {
  static std::map<AnsiString, TComponentFactory> table;
  return table;
}

}  // namespace

std::int64_t TDfmValue::AsInteger() const {
  if (kind != Kind::Integer) WrongKind("integer");
  return integer;
}

double TDfmValue::AsFloat() const {
  // A whole number is accepted too: a stored 12 reads as 12.0.
  if (kind == Kind::Integer) return static_cast<double>(integer);
  if (kind != Kind::Float) WrongKind("number");
  return real;
}

const AnsiString& TDfmValue::AsString() const {
  if (kind != Kind::String) WrongKind("string");
  return text;
}

const AnsiString& TDfmValue::AsIdentifier() const {
  if (kind != Kind::Identifier) WrongKind("identifier");
  return text;
}

bool TDfmValue::AsBoolean() const {
  if (kind == Kind::Identifier && SameText(text, "True")) return true;
  if (kind == Kind::Identifier && SameText(text, "False")) return false;
  WrongKind("True or False");
}

const std::vector<AnsiString>& TDfmValue::AsSet() const {
  if (kind != Kind::Set) WrongKind("set");
  return items;
}

const std::vector<TDfmValue::Item>& TDfmValue::AsCollection() const {
  if (kind != Kind::Collection) WrongKind("collection");
  return collection;
}

const std::vector<AnsiString>& TDfmValue::AsStringList() const {
  if (kind != Kind::StringList) WrongKind("string list");
  return items;
}

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Each child's destructor takes it off this list through RemoveOwned. That ends the loop, and is
  // why the last element is fetched afresh each time.
  while (!components_.empty()) {
    delete components_.back();  // removes itself from components_
  }
  // Everyone who may hold a pointer to this component hears of its end:
  // the components of the same owner and those that asked explicitly.
  for (TComponent* other : free_notifies_) {
    // The back link goes first, so that `other` does not call this component when its own end
    // comes.
    other->RemoveFreeNotification(this);
    other->Notification(this, opRemove);
  }
  if (owner_ != nullptr) {
    // Off the list before the siblings are told, so the loop does not reach this object. Its
    // derived parts are already destroyed, so receivers can only compare the pointer. A sibling
    // that also asked explicitly hears twice.
    owner_->RemoveOwned(this);
    for (TComponent* sibling : owner_->components_) sibling->Notification(this, opRemove);
    owner_->Notification(this, opRemove);
  }
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  // Otherwise an empty name would match the first unnamed component.
  if (name.empty()) return nullptr;
  for (TComponent* component : components_) {
    if (SameText(component->Name(), name)) return component;
  }
  return nullptr;
}

void TComponent::FreeNotification(TComponent* other) {
  if (other == nullptr || other == this) return;
  if (std::find(free_notifies_.begin(), free_notifies_.end(), other) == free_notifies_.end()) {
    free_notifies_.push_back(other);
    // The link is kept on both sides, so whichever of the two dies first tells the other.
    other->free_notifies_.push_back(this);
  }
}

bool TComponent::ReadProperty(const AnsiString& name, const TDfmValue& value, TPropertyReader&) {
  if (name == "Name") {
    SetName(value.AsString());
    return true;
  }
  return false;
}

void TComponent::SetParentComponent(TComponent* parent) {
  throw EReadError(ClassName() + " '" + Name() + "' cannot be placed inside '" +
                   (parent != nullptr ? parent->Name() : AnsiString()) + "'");
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::RemoveOwned(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  free_notifies_.erase(std::remove(free_notifies_.begin(), free_notifies_.end(), component),
                       free_notifies_.end());
}

void RegisterComponentClass(const AnsiString& className, TComponentFactory factory) {
  ClassTable()[className] = factory;
}

TComponentFactory FindComponentClass(const AnsiString& className) {
  // Looked up with find, since operator[] would add an empty entry for an unknown name.
  auto found = ClassTable().find(className);
  return found == ClassTable().end() ? nullptr : found->second;
}
