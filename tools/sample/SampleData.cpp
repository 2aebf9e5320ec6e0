/*
 * Builds a sample prefix on disk: marker and drive link, registry text, the practice list, then
 * one SQLite store per practice. MakeSampleData checks the options, prepares the prefix and passes
 * the list from SamplePractices on to the writers. A practice is known by its index, from which
 * RecordOf derives name, folder and city; SamplePractices and WritePractice both call it, so the
 * two must use the same numbering. Rows reach the stores through fill callbacks that StoreWriter
 * calls until they return false.
 */
#include "tools/sample/SampleData.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/engine/Dictionary.h"
#include "tools/sample/ClaimTable.h"
#include "tools/sample/Random.h"
#include "tools/sample/RegistryText.h"
#include "tools/sample/Store.h"

namespace sample {

namespace fs = std::filesystem;

namespace {

// A file that marks a prefix as made here, so that making it again may
// replace what it holds.
constexpr const char* kMarkerFile = ".corvelle-sample";
constexpr const char* kRootFolder = "MediData";
constexpr const char* kStoreFile = "tables.sqlite";

struct KnownPractice {
  const char* name;
  const char* folder;
  const char* city;
};

// Order matters: a practice's index picks its entry here and also goes into its random seed. With
// practices = 3 the sample holds TUTOR, FAMCARE and LAKEPED.
constexpr std::array<KnownPractice, 8> kKnownPractices = {{
    {"Tutorial Data", "TUTOR", "Springfield"},
    {"Family Care Center", "FAMCARE", "Riverton"},
    {"Lakeside Pediatrics", "LAKEPED", "Lakeside"},
    {"Northgate Orthopedics", "NORTHORT", "Northgate"},
    {"Riverside Internal Medicine", "RIVERIM", "Riverside"},
    {"Cedar Valley Cardiology", "CEDARCAR", "Cedar Valley"},
    {"Summit Dermatology", "SUMMITDM", "Summit"},
    {"Harbor Women's Health", "HARBORWH", "Port Harbor"},
}};

struct PracticeRecord {
  std::string name;
  std::string folder;
  std::string city;
  bool dictionary = false;  // its tables sit in the data dictionary <folder>.ADD
};

constexpr const char* kDictionaryFolder = "DICTPRAC";

// The practices in the order they are listed: the options' count, then the
// dictionary practice when there is one.
int PracticeCount(const SampleOptions& options) {
  return options.practices + (options.dictionaryUser ? 1 : 0);
}

PracticeRecord RecordOf(const SampleOptions& options, int index) {
  // This test comes first because the dictionary practice's index equals options.practices and
  // could otherwise pick a known practice: with practices = 3, index 3 would give NORTHORT.
  if (options.dictionaryUser && index == options.practices)
    return {"Dictionary Practice", kDictionaryFolder, "Lakeside", true};
  if (index < static_cast<int>(kKnownPractices.size())) {
    const KnownPractice& known = kKnownPractices[index];
    return {known.name, known.folder, known.city};
  }
  // Past the known practices the folder is built from the one-based number, so index 8 gives
  // "Practice 9" in PRAC0009. The modulo holds the number to four digits.
  char folder[16];
  std::snprintf(folder, sizeof folder, "PRAC%04d", (index + 1) % 10000);
  return {"Practice " + std::to_string(index + 1), folder, "Springfield"};
}

std::string DictionaryFile(const PracticeRecord& record) {
  return record.folder + ".ADD";
}

// A folder's data path, or the dictionary's for a dictionary practice.
std::string DataPathOf(const PracticeRecord& record) {
  std::string path = kRootDataPath;
  path += record.folder;
  path += '\\';
  if (record.dictionary) path += DictionaryFile(record);
  return path;
}

// Fill for WriteTable of a table with one row, which `bind` binds.
template <typename Bind>
auto OneRow(Bind bind) {
  // The flag lives in the closure, hence mutable: the first call binds the row and returns true,
  // the second returns false and so ends the insert loop.
  return [bind, done = false](RowBinder& row) mutable {
    if (done) return false;
    done = true;
    bind(row);
    return true;
  };
}

void WritePracticeList(const fs::path& root, const std::vector<SamplePractice>& practices) {
  static const std::vector<Column> columns = {
      {"Dataset Name", ColumnKind::Char, 60}, {"Data Path", ColumnKind::Char, 128},
      {"Dataset Type", ColumnKind::Char, 20}, {"Program Version", ColumnKind::Char, 10},
      {"Created Date", ColumnKind::Date},     {"Last Backup Date", ColumnKind::Date},
  };
  StoreWriter store(root / kStoreFile);
  std::size_t next = 0;
  store.WriteTable("MWDBLIST", columns, false, [&](RowBinder& row) {
    if (next == practices.size()) return false;
    const SamplePractice& practice = practices[next];
    const auto index = static_cast<std::int64_t>(next++);
    row.Text(practice.name);
    row.Text(practice.dataPath);
    row.Text("Medisoft");
    row.Text("8.0");
    // Creation dates lie 97 days apart: index 0 has 2003-03-14, index 1 has 2003-06-19. Even
    // indexes get a backup date, 2008-11-28 less the index in days, and odd ones null, so the list
    // holds both cases once there are two practices.
    row.Date(DaysOf(2003, 3, 14) + 97 * index);
    row.Date(index % 2 == 0 ? std::optional(DaysOf(2008, 11, 28) - index)
                            : std::optional<std::int64_t>());
    return true;
  });
  store.Finish();
}

// The practice's own details, a small table every practice store has, so a
// store without claims still holds a table.
void WritePracticeDetails(StoreWriter& store, const PracticeRecord& record) {
  static const std::vector<Column> columns = {
      {"Practice Name", ColumnKind::Char, 60}, {"Street 1", ColumnKind::Char, 30},
      {"City", ColumnKind::Char, 20},          {"State", ColumnKind::Char, 2},
      {"Zip Code", ColumnKind::Char, 10},      {"Phone", ColumnKind::Char, 14},
  };
  store.WriteTable("MWPRA", columns, false, OneRow([&](RowBinder& row) {
                     row.Text(record.name);
                     row.Text("100 Main Street");
                     row.Text(record.city);
                     row.Text("IL");
                     row.Text("62701");
                     row.Text("(217)555-0100");
                   }));
}

// The dictionary's users table, in the engine's own layout, with one user.
void WriteDictionaryUser(StoreWriter& store, const DictionaryUser& user) {
  static const std::vector<Column> columns = {{"UserName", ColumnKind::Memo},
                                              {"PasswordHash", ColumnKind::Memo}};
  // The table comes from the engine's own SQL, so the row goes in with InsertRows; WriteTable
  // would try to create the table itself. The Memo kind keeps Text from padding the name and hash
  // with blanks.
  store.Execute(engine::kUsersTableSql);
  store.InsertRows("DictionaryUsers", columns, OneRow([&](RowBinder& row) {
                     row.Text(user.name);
                     row.Text(engine::HashPassword(user.password));
                   }));
}

// The index must be the practice's position in SamplePractices, since the record is derived from
// it again here. The folder has to exist before the store is opened: SQLite creates a file but no
// directories.
void WritePractice(const SampleOptions& options, int index, const SamplePractice& practice) {
  const PracticeRecord record = RecordOf(options, index);
  fs::create_directories(practice.folder);
  StoreWriter store(practice.store);
  WritePracticeDetails(store, record);
  if (record.dictionary) WriteDictionaryUser(store, *options.dictionaryUser);
  if (record.folder != options.practiceWithoutClaims) {
    // Each practice draws from its own stream, so leaving one practice's
    // claims out changes no other practice's data.
    Random random(options.seed * 0x100000001B3ull + static_cast<std::uint64_t>(index));
    // The seed is multiplied before the index is added; a plain sum would give seed 1 with index 1
    // the same stream as seed 2 with index 0.
    WriteClaimTable(store, options, random);
  }
  store.Finish();
}

// Runs before the disk is touched, so bad options leave an existing prefix as it was.
void CheckOptions(const SampleOptions& options) {
  if (options.prefix.empty()) throw std::runtime_error("no prefix folder given");
  if (options.practices < 0) throw std::runtime_error("the number of practices is negative");
  if (options.claimsPerPractice < 0) throw std::runtime_error("the number of claims is negative");
  // The negated test also catches NaN, for which both comparisons are false.
  for (double share : {options.nullBillingShare, options.emptyInitialShare,
                       options.differentInitialShare, options.randomDateNullShare})
    if (!(share >= 0.0 && share <= 1.0))
      throw std::runtime_error("a share must lie between 0 and 1");
  if (options.dictionaryUser) {
    if (options.dictionaryUser->name.empty())
      throw std::runtime_error("the dictionary user has no name");
    if (options.dictionaryUser->password.empty())
      throw std::runtime_error("the dictionary user's password is empty");
  }
}

// Clears what an earlier run left in a prefix made here; refuses any other
// folder that is not empty, which may be someone's real prefix.
void PreparePrefix(const fs::path& prefix) {
  if (fs::exists(prefix) && !fs::is_empty(prefix)) {
    if (!fs::exists(prefix / kMarkerFile))
      throw std::runtime_error(prefix.string() +
                               " is not empty and was not made by corvelle-sample; "
                               "it is left as it is");
    fs::remove_all(RootDataFolder(prefix));
    // The link must go because create_symlink fails on an existing name; fs::remove deletes the
    // link itself, not the folder it points to. The old user.reg can stay, as WriteFile renames
    // over it.
    fs::remove(prefix / "dosdevices" / "c:");
  }
  fs::create_directories(prefix / "dosdevices");
  // Written before the data, so that a run that fails later leaves a prefix the next run accepts.
  std::ofstream(prefix / kMarkerFile) << "Made by corvelle-sample; may be replaced by it.\n";
}

// Writes to a neighbouring .new file and renames it into place, so a failed write leaves the
// earlier file untouched. The inner block closes the stream before the rename.
void WriteFile(const fs::path& file, const std::string& text) {
  const fs::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, file);
}

}  // namespace

fs::path RootDataFolder(const fs::path& prefix) {
  return prefix / "drive_c" / kRootFolder;
}

std::vector<SamplePractice> SamplePractices(const SampleOptions& options) {
  std::vector<SamplePractice> practices;
  for (int index = 0; index < PracticeCount(options); ++index) {
    const PracticeRecord record = RecordOf(options, index);
    const fs::path folder = RootDataFolder(options.prefix) / record.folder;
    practices.push_back({record.name, DataPathOf(record), folder,
                         folder / (record.dictionary ? DictionaryFile(record) : kStoreFile)});
  }
  return practices;
}

std::vector<SamplePractice> MakeSampleData(const SampleOptions& options) {
  CheckOptions(options);
  PreparePrefix(options.prefix);
  // The relative target is resolved from dosdevices, so the link still works if the prefix is
  // moved. It may be made before drive_c exists; create_directories below makes that folder.
  fs::create_symlink("../drive_c", options.prefix / "dosdevices" / "c:");
  WriteFile(options.prefix / "user.reg", SampleUserHive(kRootDataPath));
  const fs::path root = RootDataFolder(options.prefix);
  fs::create_directories(root);
  const std::vector<SamplePractice> practices = SamplePractices(options);
  WritePracticeList(root, practices);
  for (std::size_t index = 0; index < practices.size(); ++index)
    WritePractice(options, static_cast<int>(index), practices[index]);
  return practices;
}

}  // namespace sample
