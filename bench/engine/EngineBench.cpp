// The repair's three claim-date updates run through TAdsQuery::ExecSQL, in a
// process of their own, against the sqlite3 shell running the same
// statements on an identical copy of the store: interleaved pairs, each
// timed from outside from start to end. The components' process also loads
// the toolkit libraries they are built on, some ten milliseconds that only
// small practices notice. Then the peak memory of the real program,
// corvelle, in its unattended repair of a small and of a large practice on a
// private Xvfb server.
//
// Usage: engine_bench [--claims N] [--pairs N]   (200000 claims, 7 pairs)
// The work goes to the temporary folder ($TMPDIR, else /tmp), which decides
// whether it is measured on disk or in memory (tmpfs).
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/Arguments.h"
#include "bench/support/Pairs.h"
#include "bench/support/Process.h"
#include "bench/support/VirtualDisplay.h"
#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsQuery.h"
#include "tools/sample/SampleData.h"

namespace fs = std::filesystem;

namespace {

constexpr long kSmallPractice = 1000;

std::vector<AnsiString> UpdateLines(const char* initial, const char* billing) {
  return {"Update MWCLA", std::string("Set \"") + initial + "\" = \"" + billing + "\"",
          "Where",        std::string(" \"") + initial + "\" is null",
          " and ",        std::string(" \"") + billing + "\" is not null"};
}

const std::vector<std::vector<AnsiString>>& Statements() {
  static const std::vector<std::vector<AnsiString>> statements = {
      UpdateLines("Initial Billing Date 1", "Primary Billing Date"),
      UpdateLines("Initial Billing Date 2", "Secondary Billing Date"),
      UpdateLines("Initial Billing Date 3", "Tertiary Billing Date")};
  return statements;
}

// Runs the three statements as the main window does; returns the dates
// filled.
long RunThroughComponents(const fs::path& folder) {
  TComponent form(nullptr);
  auto* connection = new TAdsConnection(&form);
  connection->SetName("datapath");
  connection->SetAdsServerTypes({stADS_REMOTE, stADS_LOCAL});
  connection->SetConnectPath(folder.string());
  long total = 0;
  for (const auto& lines : Statements()) {
    auto* query = new TAdsQuery(&form);
    query->SetDatabaseName("datapath");
    query->SetSQL(lines);
    query->ExecSQL();
    total += query->RowsAffected();
  }
  return total;
}

// The shell's input: the same statements, line by line, and the count.
void WriteShellScript(const fs::path& script) {
  std::ofstream out(script);
  for (const auto& lines : Statements()) {
    for (const auto& line : lines) out << line << "\r\n";
    out << ";\n";
  }
  out << "SELECT total_changes();\n";
}

void Sync(const fs::path& path) {
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0 || fsync(fd) != 0) throw std::runtime_error("cannot sync " + path.string());
  close(fd);
}

// A fresh copy of the store, written through to the device with its folder
// entry, so that a timed run's own syncs write back only what it changed.
fs::path FreshCopy(const fs::path& master, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::path copy = folder / "tables.sqlite";
  fs::copy_file(master, copy);
  Sync(copy);
  Sync(folder);
  return copy;
}

std::string FileSystemOf(const fs::path& folder) {
  struct statfs about {};
  if (statfs(folder.c_str(), &about) != 0) return "unknown";
  return about.f_type == TMPFS_MAGIC ? "tmpfs, in memory" : "on disk";
}

long ReadCount(const fs::path& file) {
  std::ifstream in(file);
  long count = -1;
  in >> count;
  return count;
}

// The shell's count and ours differ only when one of them is wrong.
void CheckSameCount(long ours, long theirs) {
  if (ours != theirs) {
    throw std::runtime_error("the components filled " + std::to_string(ours) +
                             " dates, the shell " + std::to_string(theirs));
  }
}

struct Practice {
  fs::path prefix;
  std::string dataPath;
  fs::path store;
};

Practice MakePractice(const fs::path& work, long claims) {
  sample::SampleOptions options;
  options.prefix = work / ("prefix-" + std::to_string(claims));
  options.practices = 1;
  options.claimsPerPractice = claims;
  sample::SamplePractice made = sample::MakeSampleData(options).front();
  return {options.prefix, made.dataPath, made.folder / "tables.sqlite"};
}

void TimePairs(const fs::path& work, const Practice& practice, long claims, int count) {
  fs::path script = work / "updates.sql";
  WriteShellScript(script);
  fs::path self = fs::read_symlink("/proc/self/exe");
  long ours = -1;
  long theirs = -1;
  auto system = [&] {
    FreshCopy(practice.store, work / "system");
    bench::ChildOptions options;
    options.output = (work / "system.out").string();
    bench::ChildExit exit =
        bench::Child({self.string(), "--repair", (work / "system").string()}, options).Wait();
    if (exit.status != 0) throw std::runtime_error("the repair through the components failed");
    ours = ReadCount(options.output);
    return exit.seconds;
  };
  auto peer = [&] {
    fs::path copy = FreshCopy(practice.store, work / "peer");
    bench::ChildOptions options;
    options.input = script.string();
    options.output = (work / "peer.out").string();
    bench::ChildExit exit = bench::Child({"sqlite3", copy.string()}, options).Wait();
    if (exit.status != 0) throw std::runtime_error("the sqlite3 shell failed");
    theirs = ReadCount(options.output);
    return exit.seconds;
  };
  bench::Pairs pairs = bench::RunInterleavedPairs(count, system, peer);
  CheckSameCount(ours, theirs);
  std::printf("repair of %ld claims (%ld dates filled), each run a process of its own:\n", claims,
              ours);
  bench::PrintPairs(pairs, "TAdsQuery::ExecSQL", "sqlite3 shell", 1.0);
}

// The id of the visible window of that exact name, or "" once the program
// has ended.
std::string WaitForWindow(bench::Child& program, const std::string& display,
                          const std::string& name) {
  bench::ChildOptions options;
  options.environment = {"DISPLAY=" + display};
  while (program.Running()) {
    std::string found = bench::OutputOf(
        {"xdotool", "search", "--onlyvisible", "--name", "^" + name + "$"}, options);
    if (!found.empty()) return found.substr(0, found.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

// Corvelle's unattended repair of the practice; the completion box is
// answered with Enter as a person would.
bench::ChildExit UnattendedRun(const Practice& practice, const std::string& display) {
  bench::ChildOptions options;
  options.environment = {"DISPLAY=" + display, "WINEPREFIX=" + practice.prefix.string(),
                         "QT_QPA_PLATFORM=xcb"};
  options.errors = "/dev/null";
  bench::Child program({CORVELLE_PROGRAM, practice.dataPath}, options);
  std::string box = WaitForWindow(program, display, "Corvelle");
  if (box.empty()) throw std::runtime_error("corvelle ended before its completion box");
  bench::ChildOptions onDisplay;
  onDisplay.environment = {"DISPLAY=" + display};
  bench::Child({"xdotool", "windowfocus", "--sync", box, "key", "Return"}, onDisplay).Wait();
  bench::ChildExit exit = program.Wait(std::chrono::seconds(3600));
  if (exit.status != 0) {
    throw std::runtime_error("corvelle ended with " + std::to_string(exit.status));
  }
  return exit;
}

void PeakMemory(const fs::path& work, const Practice& large, long claims) {
  bench::VirtualDisplay display;
  Practice small = MakePractice(work, kSmallPractice);
  std::printf(
      "peak memory of corvelle in its unattended repair (Xvfb, the xcb platform, the box "
      "answered by xdotool):\n");
  long smallPeak = UnattendedRun(small, display.Name()).peakKiB;
  long largePeak = UnattendedRun(large, display.Name()).peakKiB;
  std::printf("  %ld claims: %ld KiB\n  %ld claims: %ld KiB\n", kSmallPractice, smallPeak, claims,
              largePeak);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--repair") {
    try {
      std::printf("%ld\n", RunThroughComponents(argv[2]));
      return 0;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "engine_bench: %s\n", error.what());
      return 1;
    }
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is there
  long claims = bench::OptionValue(argc, argv, "--claims", 200000);
  int count = static_cast<int>(bench::OptionValue(argc, argv, "--pairs", 7));
  fs::path work = fs::temp_directory_path() / ("corvelle-engine-bench-" + std::to_string(getpid()));
  try {
    fs::create_directories(work);
    std::printf("work folder %s (%s)\n", work.c_str(), FileSystemOf(work).c_str());
    Practice large = MakePractice(work, claims);
    TimePairs(work, large, claims, count);
    PeakMemory(work, large, claims);
    if (claims != 1000000) std::printf("  (--claims 1000000 gives the figures at a million)\n");
  } catch (const std::exception& error) {
    std::printf("engine_bench: %s\n", error.what());
  }
  fs::remove_all(work);
  return 0;
}
