// The program block run in-process: the start-up failure box and the exit
// status.
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "TestForms.h"
#include "platform/vcl/Program.h"

using namespace corvelle_test;

namespace {

// An array and not a string literal, because argv is made of pointers to writable text. The list
// after it ends in a null pointer as main's does, and the count of 1 leaves that out.
char programName[] = "/opt/corvelle/bin/corvelle";
char* arguments[] = {programName, nullptr};

TEST(Startup, ABrokenDescriptionGivesTheApplicationErrorBoxAndStatusOne) {
  StandardButtonIcons icons;  // the box's button stays plain all the same
  // It has to exist before RunProgram: the error box is modal, and nothing else here would close
  // it.
  ModalAnswerer answerer;
  Watchdog watchdog("the program to end");
  int status = RunProgram(1, arguments, [] {
    Application->Initialize();
    Application->SetTitle("Corvelle");
    TTestBroken* broken = nullptr;
    // The form's constructor throws while reading its description, so Run is not reached.
    Application->CreateForm(broken);
    Application->Run();
  });
  EXPECT_EQ(status, 1);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  const SeenModal& box = answerer.Seen()[0];
  EXPECT_EQ(box.caption, "Application Error");
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(box.buttonIcons);
  // The address after "at" can differ between builds and runs, so only the text before and after
  // it is compared.
  std::string head = "Exception EReadError in module vcl_tests at ";
  EXPECT_EQ(box.text.substr(0, head.size()), head);
  std::string tail =
      ".\nBroken.dfm(8): Error reading Label1.Captoin: Property Captoin does not exist.";
  ASSERT_GE(box.text.size(), tail.size());
  EXPECT_EQ(box.text.substr(box.text.size() - tail.size()), tail);
  EXPECT_EQ(Application, nullptr);
}

// A null address prints as sixteen zeros. A stop is added after "wow!" but not after "done.", and
// an empty message stays empty.
TEST(Startup, StartupFailureTextEndsTheMessageWithOneFullStop) {
  EXPECT_EQ(StartupFailureText("EReadError", "corvelle", nullptr, "done."),
            "Exception EReadError in module corvelle at 0000000000000000.\ndone.");
  EXPECT_EQ(StartupFailureText("EAbort", "corvelle", nullptr, ""),
            "Exception EAbort in module corvelle at 0000000000000000.\n");
  EXPECT_EQ(StartupFailureText("Exception", "m", nullptr, "wow!"),
            "Exception Exception in module m at 0000000000000000.\nwow!.");
}

TEST(Startup, NormalEndReturnsExitCode) {
  Watchdog watchdog("the program to end");
  int status = RunProgram(1, arguments, [&] {
    Application->CreateForm(TestMain);
    Application->CreateForm(TestDialog);
    // Ends Run as soon as the main form shows; the ExitCode set after Run is then what RunProgram
    // returns.
    TestMain->onShow = [] { Application->Terminate(); };
    Application->Run();
    ExitCode = 2;
  });
  // ExitCode is global, so it is put back for the tests that follow.
  ExitCode = 0;
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Application, nullptr);
}

}  // namespace
