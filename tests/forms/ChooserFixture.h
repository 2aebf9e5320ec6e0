// The practice chooser on a sample prefix of its own: three practices listed
// in the root data folder, the registry naming that folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "ScratchFolder.h"
#include "Store.h"
#include "forms/frmChoosePracticefrm.h"

namespace corvelle_test {

// What one call of ChoosePractice handed back; the out arguments start as
// sentinels so that a failure can show it left them alone.
struct ChooserCall {
  std::string name = "name before the call";
  std::string path = "path before the call";
  std::string failure;          // "<class>: <message>" when the call failed
  std::vector<SeenModal> seen;  // the chooser, boxes and dialogs shown
};

class ChooserTest : public GuiTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // Makes (or makes again) the sample prefix with its registry.
  void MakeSamplePrefix() const;

  // The host file of the practice list MWDBLIST.
  std::filesystem::path ListStore() const;
  std::filesystem::path PracticeStore(const std::string& folder) const;
  // The registry's "Root Data Path" (an empty value when `path` is empty).
  void SetRootDataPath(const std::string& path) const;
  void RemoveHive() const;

  // Calls ChoosePractice, answering the chooser and each box or dialog it
  // shows with `answers` in turn (then with the close box), and checks that
  // it left the connection disconnected and the practice list closed,
  // whatever the outcome. A call still going after kWaitSeconds fails the
  // test and is ended (see Watchdog).
  ChooserCall Choose(bool exitMode, const std::vector<Answer>& answers);

  ScratchFolder prefix;
};

// Gestures on the shown chooser, given its window.
void ClickOk(QWidget* chooser);
void ClickExitOrCancel(QWidget* chooser);
Answer DoubleClickRow(int row);
void DoubleClickBelowTheRows(QWidget* chooser);
// The arrow key Down, then Ok's access key, both typed into whatever has the
// focus: on the grid, which has it when the chooser comes up, Down moves the
// current row.
void ArrowDownThenAltO(QWidget* chooser);
// Rows as the grid lists them, ordered by "Dataset Name".
inline constexpr const char* kFamilyCare = "Family Care Center";
inline constexpr const char* kFamilyCarePath = "C:\\MediData\\FAMCARE\\";
inline constexpr const char* kLakeside = "Lakeside Pediatrics";
inline constexpr const char* kLakesidePath = "C:\\MediData\\LAKEPED\\";
inline constexpr const char* kTutorial = "Tutorial Data";
inline constexpr const char* kTutorialPath = "C:\\MediData\\TUTOR\\";

}  // namespace corvelle_test
