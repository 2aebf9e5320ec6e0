// Start-up of a form built from its description against a bare Qt Widgets
// program, and against the same form written directly in Qt: the time from
// starting each program to its first window being mapped on a private Xvfb
// server (no window manager), in interleaved pairs.
// Usage: bench_forms [--pairs N] (21 unless given). It never fails: the figures
// are for reading.
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/Arguments.h"
#include "bench/support/Pairs.h"
#include "bench/support/Process.h"
#include "bench/support/VirtualDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// Watches the top-level windows of the display: a window mapped or
// destroyed there is reported to this client.
class RootWatch {
 public:
  explicit RootWatch(const std::string& display) {
    connection_.reset(xcb_connect(display.c_str(), nullptr));
    if (xcb_connection_has_error(connection_.get()) != 0) {
      throw std::runtime_error("cannot connect to " + display);
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_.get());
  }

  // Waits for the next event of this type (a map or a destroy notice);
  // returns its window and the time it was read.
  std::pair<xcb_window_t, Clock::time_point> Next(std::uint8_t type) {
    auto deadline = Clock::now() + std::chrono::seconds(20);
    pollfd watched{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
        const bool wanted = (event->response_type & 0x7f) == type;
        xcb_window_t window = 0;
        if (wanted && type == XCB_MAP_NOTIFY) {
          window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        } else if (wanted) {
          window = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
        }
        std::free(event);
        if (wanted) return {window, Clock::now()};
      }
      if (xcb_connection_has_error(connection_.get()) != 0) break;
      poll(&watched, 1, 100);
    }
    throw std::runtime_error("no window came or went in 20 seconds");
  }

 private:
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
};

struct Program {
  const char* name;
  const char* path;
  long peakKiB = 0;
};

// From the start of the program to its first window mapped. The program is
// then ended, and the next run waits until its window is gone, so that no
// event of one run is taken for the next.
double StartUp(Program& program, RootWatch& watch, const std::string& display) {
  bench::ChildOptions options;
  options.environment = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
  options.errors = "/dev/null";
  bench::Child child({program.path}, options);
  auto [window, mapped] = watch.Next(XCB_MAP_NOTIFY);
  double seconds = std::chrono::duration<double>(mapped - child.Started()).count();
  bench::ChildExit exit = child.Stop();
  program.peakKiB = std::max(program.peakKiB, exit.peakKiB);
  while (watch.Next(XCB_DESTROY_NOTIFY).first != window) {
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  int count = static_cast<int>(bench::OptionValue(argc, argv, "--pairs", 21));
  try {
    bench::VirtualDisplay display;
    RootWatch watch(display.Name());
    Program form{"form from its description", FORM_PROGRAM};
    Program bare{"bare Qt widget", QT_PROGRAM};
    Program written{"same form written in Qt", QT_FORM_PROGRAM};
    auto startUp = [&watch, &display](Program& program) {
      return [&watch, &display, run = &program] { return StartUp(*run, watch, display.Name()); };
    };
    // One untimed run of each first, so that all start from a warm cache.
    for (Program* program : {&form, &bare, &written}) StartUp(*program, watch, display.Name());
    std::printf(
        "start-up, from the start of the program to its first window mapped (Xvfb, no window "
        "manager):\n");
    bench::PrintPairs(bench::RunInterleavedPairs(count, startUp(form), startUp(bare)), form.name,
                      bare.name, 1.2);
    bench::PrintPairs(bench::RunInterleavedPairs(count, startUp(form), startUp(written)), form.name,
                      written.name, std::nullopt);
    std::printf(
        "  peak memory up to the first window: form %ld KiB, bare Qt %ld KiB, same form "
        "in Qt %ld KiB\n",
        form.peakKiB, bare.peakKiB, written.peakKiB);
  } catch (const std::exception& error) {
    std::printf("bench_forms: %s\n", error.what());
  }
  return 0;
}
