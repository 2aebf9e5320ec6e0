#include "platform/vcl/DisplayProbe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The value after `option` (or its "--" form) on the command line, as the
// toolkit reads it: the last one counts.
std::string OptionValue(int argc, char** argv, std::string_view option) {
  std::string value;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == option) value = argv[++i];
  }
  return value;
}

// Whether every plugin of a list such as "xcb", "wayland;xcb" or
// "xcb:option=1" is the X one.
bool OnlyX(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    const std::string_view entry = platforms.substr(0, end);
    if (entry.substr(0, entry.find(':')) != "xcb") return false;
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return true;
}

// The toolkit's own choice: -platform, else QT_QPA_PLATFORM, else X, which a
// Wayland session may put behind Wayland.
bool ToolkitUsesOnlyX(int argc, char** argv) {
  std::string platforms = OptionValue(argc, argv, "-platform");
  if (platforms.empty()) platforms = Environment("QT_QPA_PLATFORM");
  if (!platforms.empty()) return OnlyX(platforms);
  return Environment("WAYLAND_DISPLAY").empty() && Environment("XDG_SESSION_TYPE") != "wayland";
}

}  // namespace

DisplayProbe::DisplayProbe(int argc, char** argv) {
  if (!ToolkitUsesOnlyX(argc, argv)) return;
  std::string display = OptionValue(argc, argv, "-display");
  if (display.empty()) display = Environment("DISPLAY");
  if (display.empty()) {
    failure_ = "Corvelle needs a display: DISPLAY is not set.";
    return;
  }
  connection_ = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(connection_) != 0)
    failure_ = "Corvelle needs a display: cannot open display '" + display + "'.";
}

DisplayProbe::~DisplayProbe() {
  // xcb_connect returns a connection object even when it fails; it is freed
  // the same way.
  if (connection_ != nullptr) xcb_disconnect(connection_);
}
