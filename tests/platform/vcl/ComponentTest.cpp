/*
 * A probe notes its name in a shared list as it dies, which makes the order of destruction
 * visible; a test that reads the list must empty it first. The partner pointer shows whether news
 * of a removal arrived. The remaining tests look components up by name and compare text without
 * regard to case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Classes.h"

namespace {

std::vector<std::string> destroyed;

// Records its own destruction and forgets a partner that goes first.
class Probe : public TComponent {
 public:
  using TComponent::TComponent;
  ~Probe() override { destroyed.push_back(Name()); }
  TComponent* partner = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove && component == partner) partner = nullptr;
  }
};

Probe* MakeProbe(TComponent* owner, const char* name) {
  auto* probe = new Probe(owner);
  probe->SetName(name);
  return probe;
}

TEST(Component, OwnerDestroysLastCreatedFirstAndSiblingsHearOfIt) {
  destroyed.clear();
  auto* owner = MakeProbe(nullptr, "owner");
  Probe* first = MakeProbe(owner, "first");
  Probe* second = MakeProbe(owner, "second");
  first->partner = second;
  delete second;
  EXPECT_EQ(first->partner, nullptr);
  MakeProbe(owner, "third");
  delete owner;
  // A probe's destructor body runs before the base destructor that deletes what it owns, so
  // "owner" precedes "third" and "first". "second" went earlier and is not destroyed twice.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "owner", "third", "first"}));
}

TEST(Component, FreeNotificationReachesComponentsOfOtherOwners) {
  TComponent a(nullptr);
  TComponent b(nullptr);
  auto* watched = MakeProbe(&a, "watched");
  auto* watcher = MakeProbe(&b, "watcher");
  watcher->partner = watched;
  // The two have different owners, so the watcher must ask to be told.
  watcher->FreeNotification(watched);
  delete watched;
  EXPECT_EQ(watcher->partner, nullptr);
}

TEST(Component, FindComponentIgnoresLetterCase) {
  TComponent owner(nullptr);
  Probe* button = MakeProbe(&owner, "Button1");
  EXPECT_EQ(owner.FindComponent("BUTTON1"), button);
  EXPECT_EQ(owner.FindComponent("Button2"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, TextHelpersChangeOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("c:\\data\xc3\xa9z"), "C:\\DATA\xc3\xa9Z");
  EXPECT_TRUE(SameText("Data Path", "DATA path"));
  EXPECT_FALSE(SameText("Data Path", "Data Path "));
}

}  // namespace
