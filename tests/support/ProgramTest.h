// Support for tests of the whole program in-process: a sample Windows prefix
// that WINEPREFIX names while it lives, and the program block run with a
// command line.
#pragma once

#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "Store.h"
#include "platform/vcl/Forms.h"
#include "tools/sample/SampleData.h"

namespace corvelle_test {

// Sample options for a small, quick prefix: `practices` sample practices of
// `claims` claims each.
sample::SampleOptions SmallSample(int practices = 3, int claims = 40);

// A sample prefix in a fresh folder; WINEPREFIX names it until the end of
// the test, then gets its old value back.
class SamplePrefix {
 public:
  explicit SamplePrefix(sample::SampleOptions options = SmallSample());
  ~SamplePrefix();
  SamplePrefix(const SamplePrefix&) = delete;
  SamplePrefix& operator=(const SamplePrefix&) = delete;

  const std::filesystem::path& Path() const { return folder_.path(); }
  const std::vector<sample::SamplePractice>& Practices() const { return practices_; }
  // The practice of that "Dataset Name".
  const sample::SamplePractice& Practice(const std::string& name) const;
  // The claim store (tables.sqlite) of that practice.
  std::filesystem::path Store(const std::string& name) const;
  // The practice list store of the root data folder.
  std::filesystem::path RootStore() const;

 private:
  ScratchFolder folder_;
  std::optional<std::string> oldPrefix_;
  std::vector<sample::SamplePractice> practices_;
};

// Runs the program block as the program does, with `arguments` after the
// program name; returns the exit status. A run still going after
// kWaitSeconds fails the test and is ended (see Watchdog).
int RunCorvelle(const std::vector<std::string>& arguments = {});

// Sets the start-up show command (CORVELLE_SHOW_COMMAND) while it lives.
class StartupShowCommand {
 public:
  explicit StartupShowCommand(int command);
  ~StartupShowCommand();
  StartupShowCommand(const StartupShowCommand&) = delete;
  StartupShowCommand& operator=(const StartupShowCommand&) = delete;
};

// What the main window holds when it comes on the screen.
struct MainWindowState {
  std::string caption;
  std::string label1;
  std::string label2;
  TColor label2Color = clWindowText;
  bool fixEnabled = false;
  bool timerEnabled = false;
  std::string connectPath;
  bool connected = false;
  TWindowState windowState = wsNormal;
  std::chrono::steady_clock::time_point at;
};

// While it lives, watches for the main window to come on the screen (not
// minimised), which follows right on its show handler: records its state at
// that moment, then runs `script` (if any) from a fresh event.
class MainWindowWatch : public QObject {
 public:
  explicit MainWindowWatch(std::function<void()> script = nullptr);
  ~MainWindowWatch() override;

  bool Shown() const { return shown_.has_value(); }
  // The state when shown; fails the test when the window never came.
  MainWindowState State() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> script_;
  std::optional<MainWindowState> shown_;
};

// A real mouse click on a control's widget.
void Click(TControl* control);

// The connect path the main window's connection is built with.
std::string StoredConnectPath();

}  // namespace corvelle_test
