// The real main window's repair, run in this process as the user runs it:
// a click of Fix, with the box "Process Completed." answered.
#pragma once

#include <string>

class TForm1;

namespace corvelle_test {

struct FixOutcome {
  std::string error;       // the failure's message; empty when the Fix completed
  std::string status;      // Label2 afterwards
  bool completed = false;  // "Process Completed." was shown
};

// Application's main window, bound to `dataPath` as the show handler binds it.
TForm1& MainWindowFor(const std::string& dataPath);

// Clicks Fix and answers the boxes it shows.
FixOutcome PressFix(TForm1& window);

}  // namespace corvelle_test
