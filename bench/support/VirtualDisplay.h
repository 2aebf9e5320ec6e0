// A private Xvfb server for one benchmark run, so that runs side by side do
// not meet and no window manager or desktop adds its own work.
#pragma once

#include <memory>
#include <string>

namespace bench {

class Child;

class VirtualDisplay {
 public:
  // Throws std::runtime_error when Xvfb does not come up.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name_; }  // for DISPLAY, e.g. ":3"

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
};

}  // namespace bench
