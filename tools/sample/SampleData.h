// Sample data for tests, benchmarks and the run command: a Windows prefix whose
// registry names a Medisoft root data folder, the practice list MWDBLIST in it
// and one folder per practice with its claim table MWCLA.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sample {

// The one user of the sample practice whose tables sit in a data dictionary.
struct DictionaryUser {
  std::string name;
  std::string password;  // the dictionary keeps only a salted hash of it
};

struct SampleOptions {
  std::filesystem::path prefix;  // the prefix folder to make
  int practices = 3;
  std::int64_t claimsPerPractice = 1000;
  std::uint64_t seed = 1;
  // Per billing-date column, the share of claims whose billing date is null;
  // their initial billing date is null too.
  double nullBillingShare = 0.2;
  // Per column, among the claims whose billing date is set, the share whose
  // initial billing date is empty (null): the dates the repair fills.
  double emptyInitialShare = 0.3;
  // Among the initial billing dates that are set, the share that differ from
  // the billing date (an earlier first billing); the others equal it.
  double differentInitialShare = 0.1;
  // Above 0: each of the six date columns is null on its own at random with
  // this share, whatever the other one of its pair holds, in place of the two
  // null shares above.
  double randomDateNullShare = 0.0;
  // The folder name (e.g. "FAMCARE") of a practice whose store has no MWCLA.
  std::string practiceWithoutClaims;
  // When set, one more practice, listed after the others: "Dictionary
  // Practice", whose tables sit in the data dictionary DICTPRAC\DICTPRAC.ADD
  // with this one user. Its password hash is salted anew on every run.
  std::optional<DictionaryUser> dictionaryUser;
};

struct SamplePractice {
  std::string name;              // "Dataset Name" in MWDBLIST
  std::string dataPath;          // "Data Path" in MWDBLIST, e.g. "C:\MediData\TUTOR\"
  std::filesystem::path folder;  // the host folder of the practice
  // The file that holds its tables: folder/tables.sqlite, or the dictionary.
  std::filesystem::path store;
};

// The registry value "Root Data Path" the prefix gets.
inline constexpr const char* kRootDataPath = "C:\\MediData\\";

// The practices MakeSampleData makes for these options, without making them.
std::vector<SamplePractice> SamplePractices(const SampleOptions& options);

// Makes the prefix and returns its practices. A folder that exists must be
// empty or a prefix made here before, whose sample data is then replaced: a
// real prefix's registry is never overwritten. Throws std::runtime_error.
std::vector<SamplePractice> MakeSampleData(const SampleOptions& options);

// The host folder of the root data folder in the prefix.
std::filesystem::path RootDataFolder(const std::filesystem::path& prefix);

}  // namespace sample
