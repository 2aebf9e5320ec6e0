/*
 * Runs the whole program inside the test process on generated data. SamplePrefix and
 * StartupShowCommand pass their settings through environment variables, so they must be made
 * before RunCorvelle and outlive it. RunCorvelle returns only when the program ends; meanwhile a
 * MainWindowWatch records the main window, and its script can act on it.
 */
#include "ProgramTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>

#include "Watchdog.h"
#include "app/ProgramBlock.h"
#include "forms/Unit1.h"
#include "platform/vcl/Program.h"
#include "platform/vcl/qt/QtControl.h"

namespace corvelle_test {

sample::SampleOptions SmallSample(int practices, int claims) {
  sample::SampleOptions options;
  options.practices = practices;
  options.claimsPerPractice = claims;
  return options;
}

SamplePrefix::SamplePrefix(sample::SampleOptions options) {
  // Copied into a string, since setenv may invalidate what getenv returned. An unset variable
  // leaves oldPrefix_ without a value, which differs from one set to an empty string.
  if (const char* old = std::getenv("WINEPREFIX")) oldPrefix_ = old;
  options.prefix = folder_.path() / "prefix";
  practices_ = sample::MakeSampleData(options);
  // Comes last: when MakeSampleData throws, the destructor does not run, and the variable is still
  // unchanged.
  setenv("WINEPREFIX", options.prefix.c_str(), 1);
}

SamplePrefix::~SamplePrefix() {
  if (oldPrefix_) {
    setenv("WINEPREFIX", oldPrefix_->c_str(), 1);
  } else {
    unsetenv("WINEPREFIX");
  }
}

const sample::SamplePractice& SamplePrefix::Practice(const std::string& name) const {
  for (const sample::SamplePractice& practice : practices_) {
    if (practice.name == name) return practice;
  }
  throw std::invalid_argument("no sample practice " + name);
}

std::filesystem::path SamplePrefix::Store(const std::string& name) const {
  return Practice(name).folder / "tables.sqlite";
}

std::filesystem::path SamplePrefix::RootStore() const {
  return sample::RootDataFolder(folder_.path() / "prefix") / "tables.sqlite";
}

int RunCorvelle(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{"corvelle"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The pointers lead into `words`, which must not grow from here on. One argument gives an argc
  // of 2 and three entries, the last being the null that ends argv.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ExitCode = 0;  // a fresh process starts with it
  Watchdog watchdog("the program to end");
  return RunProgram(static_cast<int>(words.size()), argv.data(), CorvelleProgramBlock);
}

StartupShowCommand::StartupShowCommand(int command) {
  setenv("CORVELLE_SHOW_COMMAND", std::to_string(command).c_str(), 1);
}

StartupShowCommand::~StartupShowCommand() {
  // An earlier value is not restored, so two of these must not overlap.
  unsetenv("CORVELLE_SHOW_COMMAND");
}

MainWindowWatch::MainWindowWatch(std::function<void()> script) : script_(std::move(script)) {
  // A filter on the application sees the events of every object, so the window need not exist yet;
  // the application object must.
  qApp->installEventFilter(this);
}

MainWindowWatch::~MainWindowWatch() {
  qApp->removeEventFilter(this);
}

MainWindowState MainWindowWatch::State() const {
  if (!shown_) {
    ADD_FAILURE() << "the main window was never shown";
    return {};
  }
  return *shown_;
}

bool MainWindowWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || shown_ || Form1 == nullptr) return false;
  QWidget* window = WidgetOf(Form1);
  // A minimised show is passed over and leaves shown_ empty for a later one.
  if (watched != window || window->isMinimized()) return false;
  MainWindowState state;
  state.at = std::chrono::steady_clock::now();
  state.caption = Form1->Caption();
  state.label1 = Form1->Label1->Caption();
  state.label2 = Form1->Label2->Caption();
  state.label2Color = Form1->Label2->Font().Color();
  state.fixEnabled = Form1->Button1->Enabled();
  state.timerEnabled = Form1->Timer1->Enabled();
  state.connectPath = Form1->datapath->ConnectPath();
  state.connected = Form1->datapath->IsConnected();
  state.windowState = window->isMaximized() ? wsMaximized : wsNormal;
  shown_ = state;
  // Runs after the show event is done, and not at all if this watch is destroyed first.
  if (script_) QTimer::singleShot(0, this, script_);
  return false;
}

void Click(TControl* control) {
  QTest::mouseClick(WidgetOf(control), Qt::LeftButton);
}

std::string StoredConnectPath() {
  return CORVELLE_STORED_CONNECT_PATH;
}

}  // namespace corvelle_test
