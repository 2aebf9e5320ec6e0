// The three claim-date updates run through TAdsQuery::ExecSQL against the
// sqlite3 shell running the same statements on an identical copy of the
// store, alternating; then the peak memory of a run on a small and on a large
// practice. Usage: engine_bench [claims] (1000000 unless given).
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsQuery.h"
#include "tools/sample/SampleData.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 3;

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

// Runs the three statements as the main window does; returns the total.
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

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

double TimeComponents(const fs::path& folder) {
  auto start = Clock::now();
  RunThroughComponents(folder);
  return Seconds(Clock::now() - start);
}

double TimeShell(const fs::path& folder, const fs::path& script) {
  std::string command = "sqlite3 '" + (folder / "tables.sqlite").string() + "' < '" +
                        script.string() + "' > /dev/null";
  auto start = Clock::now();
  if (std::system(command.c_str()) != 0) throw std::runtime_error("sqlite3 failed: " + command);
  return Seconds(Clock::now() - start);
}

void Copy(const fs::path& master, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(master, folder / "tables.sqlite");
}

// Peak resident memory of a fresh process running the three statements.
long PeakKilobytes(const fs::path& folder) {
  std::string command =
      "'" + fs::read_symlink("/proc/self/exe").string() + "' --peak '" + folder.string() + "'";
  FILE* child = popen(command.c_str(), "r");
  long kilobytes = -1;
  if (child == nullptr || std::fscanf(child, "%ld", &kilobytes) != 1) kilobytes = -1;
  if (child != nullptr) pclose(child);
  return kilobytes;
}

// The claim store of a one-practice sample prefix: the same claims for the
// same count.
fs::path MakePractice(const fs::path& work, long claims) {
  sample::SampleOptions options;
  options.prefix = work / ("prefix-" + std::to_string(claims));
  options.practices = 1;
  options.claimsPerPractice = claims;
  return sample::MakeSampleData(options).front().folder / "tables.sqlite";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--peak") {
    RunThroughComponents(argv[2]);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
  }
  long claims = argc > 1 ? std::atol(argv[1]) : 1000000;
  fs::path work = fs::temp_directory_path() / ("corvelle-engine-bench-" + std::to_string(getpid()));
  fs::create_directories(work);
  fs::path script = work / "updates.sql";
  {
    std::ofstream out(script);
    for (const auto& lines : Statements()) {
      for (const auto& line : lines) out << line << "\r\n";
      out << ";\n";
    }
  }
  std::cout << "making a practice of " << claims << " claims\n";
  fs::path large = MakePractice(work, claims);
  double ours = 0;
  double shell = 0;
  for (int round = 0; round < kRounds; ++round) {
    Copy(large, work / "a");
    Copy(large, work / "b");
    if (round % 2 == 0) {
      ours += TimeComponents(work / "a");
      shell += TimeShell(work / "b", script);
    } else {
      shell += TimeShell(work / "b", script);
      ours += TimeComponents(work / "a");
    }
  }
  std::printf(
      "claims %ld, %d rounds: components %.3f s, sqlite3 shell %.3f s, ratio %.3f "
      "(target at most 1.05)\n",
      claims, kRounds, ours / kRounds, shell / kRounds, ours / shell);
  fs::path small = MakePractice(work, 1000);
  Copy(small, work / "small");
  Copy(large, work / "a");
  long smallPeak = PeakKilobytes(work / "small");
  long largePeak = PeakKilobytes(work / "a");
  std::printf(
      "peak memory: %ld KB at 1000 claims, %ld KB at %ld claims, difference %ld KB "
      "(target within 10240 KB)\n",
      smallPeak, largePeak, claims, largePeak - smallPeak);
  fs::remove_all(work);
  return 0;
}
