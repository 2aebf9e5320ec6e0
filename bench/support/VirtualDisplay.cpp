#include "bench/support/VirtualDisplay.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/support/Process.h"

namespace bench {

VirtualDisplay::VirtualDisplay() {
  char file[] = "/tmp/corvelle-bench-display-XXXXXX";
  int fd = mkstemp(file);
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  close(fd);
  // Xvfb picks a free display and writes its number; -noreset keeps it up
  // between clients, which come and go many times here.
  ChildOptions options;
  options.output = file;
  options.errors = "/dev/null";
  server_ = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"},
      options);
  for (int tries = 0; tries < 200 && name_.empty() && server_->Running(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(file);
    int number = -1;
    if (in >> number && in.peek() == '\n') name_ = ":" + std::to_string(number);
  }
  std::filesystem::remove(file);
  if (name_.empty()) throw std::runtime_error("Xvfb did not start");
}

VirtualDisplay::~VirtualDisplay() = default;

}  // namespace bench
