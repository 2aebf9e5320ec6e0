/*
 * Makes sample data in scratch folders and reads it back, as raw bytes for whole files and as SQL
 * rows through StoreReader. Tests of the generated data call sample::MakeSampleData in this
 * process, with the options of SmallSample changed before the call. The dictionary tests start the
 * built program through the shell instead, because they check its exit status, its output and what
 * it takes from standard input. HostFolderOf follows Windows data paths by its own steps, so the
 * folder layout is checked apart from the engine; the login test does go through the engine and
 * needs WINEPREFIX set first.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "Store.h"
#include "platform/engine/Engine.h"
#include "tools/sample/SampleData.h"

namespace fs = std::filesystem;
using namespace corvelle_test;

namespace {

// Serves the root folder and the practice folders alike, as both keep their tables in a file of
// this name.
fs::path StoreOf(const fs::path& folder) {
  return folder / "tables.sqlite";
}

// Follows a data path such as C:\MediData\TUTOR\ through the prefix's drive
// link, as the program will.
fs::path HostFolderOf(const fs::path& prefix, std::string dataPath) {
  // The steps below look under c: whatever the drive letter was, so a path on another drive has to
  // fail the test here.
  EXPECT_EQ(dataPath.substr(0, 3), "C:\\");
  fs::path folder = prefix / "dosdevices" / "c:";
  std::string component;
  for (char c : dataPath.substr(3) + "\\") {
    if (c != '\\') {
      component += c;
    } else if (!component.empty()) {
      folder /= component;
      component.clear();
    }
  }
  return folder;
}

// Takes off the blanks that pad char values. For a text of blanks alone find_last_not_of gives
// npos, and npos + 1 wraps to 0, so the whole text is erased.
std::string TrimmedEnd(std::string text) {
  return text.erase(text.find_last_not_of(' ') + 1);
}

// The tests rely on these numbers, for instance on 300 rows in MWCLA. The number of practices
// keeps its default, which the prefix test expects to be three.
sample::SampleOptions SmallSample(const fs::path& prefix) {
  sample::SampleOptions options;
  options.prefix = prefix;
  options.claimsPerPractice = 300;
  options.seed = 42;
  return options;
}

// One practice's claims, made with the options that the test has set.
class OnePractice : public ::testing::Test {
 protected:
  OnePractice() : options(SmallSample(prefix.path())) { options.practices = 1; }
  // Makes the sample with the options as they are now, so a test has to change them before this
  // call.
  StoreReader MakeClaims() const {
    return StoreReader(StoreOf(sample::MakeSampleData(options).at(0).folder));
  }

  // Declared before options because members are initialised in this order, and the constructor
  // passes prefix.path() on to SmallSample.
  ScratchFolder prefix;
  sample::SampleOptions options;
};

// The column names hold spaces and need the quotes in SQL. A quote inside the name is not doubled,
// so names must hold none.
std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

TEST(SampleData, SameSeedAndOptionsGiveByteIdenticalFilesAndAnotherSeedOtherClaims) {
  ScratchFolder first, second, third;
  sample::MakeSampleData(SmallSample(first.path()));
  sample::MakeSampleData(SmallSample(second.path()));
  sample::SampleOptions reseeded = SmallSample(third.path());
  reseeded.seed = 43;
  sample::MakeSampleData(reseeded);

  std::vector<fs::path> files = {"user.reg", "drive_c/MediData/tables.sqlite"};
  // relative_path drops a leading slash, since joining an absolute path with / would replace the
  // scratch folder instead of extending it.
  for (const sample::SamplePractice& practice : sample::SamplePractices(SmallSample("")))
    files.push_back(StoreOf(practice.folder.relative_path()));
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(FileBytes(first.path() / file), FileBytes(second.path() / file));
    // Two empty files would compare equal as well, so there must also be content.
    EXPECT_FALSE(FileBytes(first.path() / file).empty());
  }
  // The last file is a practice's store, which holds the claims drawn from the seed.
  EXPECT_NE(FileBytes(first.path() / files.back()), FileBytes(third.path() / files.back()));
}

TEST(SampleData, PrefixHoldsTheRegistryValueTheDriveLinkAndTheListedStores) {
  ScratchFolder prefix;
  const std::vector<sample::SamplePractice> practices =
      sample::MakeSampleData(SmallSample(prefix.path()));

  // Backslashes are escaped twice, by the registry format and by C++: four of them here are two in
  // the file and one in the key's name or value.
  EXPECT_EQ(FileBytes(prefix.path() / "user.reg"),
            "WINE REGISTRY Version 2\n"
            ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n"
            "\n"
            "#arch=win64\n"
            "\n"
            "[Software\\\\Medisoft] 1734567890\n"
            "#time=1db51ac6a777500\n"
            "\"Root Data Path\"=\"C:\\\\MediData\\\\\"\n");
  // The target is relative, so the link still leads into its own prefix after the folder is moved.
  const fs::path link = prefix.path() / "dosdevices" / "c:";
  ASSERT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../drive_c");

  const fs::path root = HostFolderOf(prefix.path(), sample::kRootDataPath);
  const auto list =
      StoreReader(StoreOf(root))
          .Rows(
              "SELECT \"Dataset Name\", \"Data Path\", length(\"Dataset Name\") FROM MWDBLIST "
              "ORDER BY rowid");
  // A wrong count must end the test here, because the loop indexes both lists in step.
  ASSERT_EQ(list.size(), 3u);
  ASSERT_EQ(practices.size(), 3u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i][1]);
    names.push_back(TrimmedEnd(list[i][0]));
    EXPECT_EQ(names.back(), practices[i].name);
    EXPECT_EQ(TrimmedEnd(list[i][1]), practices[i].dataPath);
    EXPECT_EQ(list[i][2], "60") << "char values are padded to the column width";
    const fs::path folder = HostFolderOf(prefix.path(), TrimmedEnd(list[i][1]));
    // One path runs through the c: link and the other may not, so both are resolved before they
    // are compared.
    EXPECT_EQ(fs::canonical(folder), fs::canonical(practices[i].folder));
    const StoreReader store(StoreOf(folder));
    EXPECT_EQ(store.Number("SELECT count(*) FROM MWCLA"), 300);
    EXPECT_EQ(store.Rows("PRAGMA journal_mode").at(0).at(0), "delete");
    // In delete mode SQLite removes the journal at commit, so one left beside the store would mean
    // an unfinished transaction.
    EXPECT_FALSE(fs::exists(StoreOf(folder).string() + "-journal"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Tutorial Data", "Family Care Center",
                                             "Lakeside Pediatrics"}));
}

TEST_F(OnePractice, ClaimTableHasTheSixDateColumnsAsDatesAmongAboutSixtyColumns) {
  const StoreReader store = MakeClaims();
  std::map<std::string, std::string> types;
  for (const auto& column : store.Rows("SELECT name, type FROM pragma_table_info('MWCLA')"))
    types[column[0]] = column[1];
  // Counted before the lookups below, because operator[] adds an empty entry for a missing name.
  // That entry then fails its comparison.
  EXPECT_GE(types.size(), 55u);
  EXPECT_EQ(types["Claim Number"], "INTEGER");
  EXPECT_EQ(types["Chart Number"], "CHAR(8)");
  for (const char* date :
       {"Primary Billing Date", "Secondary Billing Date", "Tertiary Billing Date",
        "Initial Billing Date 1", "Initial Billing Date 2", "Initial Billing Date 3"}) {
    EXPECT_EQ(types[date], "DATE") << date;
    const std::string column = Quoted(date);
    // Counts the malformed values. GLOB checks the shape and date() the calendar: 2005-02-31 fits
    // the pattern, but date() turns it into 2005-03-03. For 2005-13-01 date() gives null, which IS
    // NOT counts as different where <> would give null.
    EXPECT_EQ(store.Number("SELECT count(*) FROM MWCLA WHERE " + column + " IS NOT NULL AND (" +
                           column + " NOT GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' OR " +
                           "date(" + column + ") IS NOT " + column + ")"),
              0)
        << date << " holds only valid YYYY-MM-DD text or null";
  }
}

// The two column names of one payer, whose dates are checked against each other.
struct ShareCase {
  const char* billing;
  const char* initial;
};

constexpr ShareCase kPairs[] = {
    {"Primary Billing Date", "Initial Billing Date 1"},
    {"Secondary Billing Date", "Initial Billing Date 2"},
    {"Tertiary Billing Date", "Initial Billing Date 3"},
};

// SQLite evaluates a condition to 0 or 1, so its average is the share of rows where it holds: 5
// rows of 20 give 0.25. Null results are left out of the average, which is why comparisons of
// dates pass `among` to keep to rows that have them. The default takes in the whole table.
std::string Share(const std::string& condition, const std::string& among = "1") {
  return "SELECT avg(" + condition + ") FROM MWCLA WHERE " + among;
}

TEST_F(OnePractice, SharesOfNullEmptyAndDifferentDatesAreRoughlyKept) {
  // Enough rows for the tolerance of 0.02: a share of 0.25 over 20000 rows has a standard
  // deviation of about 0.003.
  options.claimsPerPractice = 20000;
  options.nullBillingShare = 0.25;
  options.emptyInitialShare = 0.4;
  options.differentInitialShare = 0.2;
  const StoreReader store = MakeClaims();
  for (const ShareCase& pair : kPairs) {
    SCOPED_TRACE(pair.billing);
    const std::string billing = Quoted(pair.billing);
    const std::string initial = Quoted(pair.initial);
    EXPECT_NEAR(store.Number(Share(billing + " IS NULL")), 0.25, 0.02);
    // The shares are nested. Of 20000 claims about 15000 have a billing date, about 9000 of those
    // an initial date, and about 1800 of those a different one.
    EXPECT_NEAR(store.Number(Share(initial + " IS NULL", billing + " IS NOT NULL")), 0.4, 0.02);
    EXPECT_NEAR(store.Number(Share(initial + " <> " + billing, initial + " IS NOT NULL")), 0.2,
                0.02);
    // The dates are YYYY-MM-DD text, so comparing them as text puts them in calendar order.
    EXPECT_EQ(store.Number(Share(initial + " > " + billing, initial + " IS NOT NULL")), 0)
        << "a differing initial billing date is the earlier one";
    EXPECT_EQ(store.Number("SELECT count(*) FROM MWCLA WHERE " + billing + " IS NULL AND " +
                           initial + " IS NOT NULL"),
              0);
  }
}

TEST_F(OnePractice, RandomDateNullsMakeEveryCombinationOfEachPair) {
  // Two independent draws at 0.5 split 4000 claims into four groups of about 1000. The standard
  // deviation is about 27, so a margin of 150 leaves ample room.
  options.claimsPerPractice = 4000;
  options.randomDateNullShare = 0.5;
  const StoreReader store = MakeClaims();
  for (const ShareCase& pair : kPairs) {
    SCOPED_TRACE(pair.billing);
    const auto combinations =
        store.Rows("SELECT " + Quoted(pair.billing) + " IS NULL AS b, " + Quoted(pair.initial) +
                   " IS NULL AS i, count(*) FROM MWCLA GROUP BY b, i");
    // GROUP BY gives no row for a combination that does not occur, so four rows prove that they
    // all do.
    ASSERT_EQ(combinations.size(), 4u);
    for (const auto& combination : combinations) EXPECT_NEAR(std::stod(combination[2]), 1000, 150);
  }
}

TEST(SampleData, PracticeWithoutClaimsHasAStoreWithoutMwclaAndLeavesTheOthersAlone) {
  ScratchFolder with, without;
  sample::MakeSampleData(SmallSample(with.path()));
  sample::SampleOptions options = SmallSample(without.path());
  options.practiceWithoutClaims = "FAMCARE";
  const auto practices = sample::MakeSampleData(options);

  const StoreReader bare(StoreOf(practices.at(1).folder));
  EXPECT_EQ(bare.Number("SELECT count(*) FROM sqlite_schema WHERE name = 'MWCLA'"), 0);
  EXPECT_EQ(bare.Number("SELECT count(*) FROM sqlite_schema WHERE name = 'MWPRA'"), 1);
  // Taken relative to its prefix, the path finds the same practice's store in both scratch
  // folders.
  const fs::path tutor = StoreOf(practices.at(0).folder.lexically_relative(without.path()));
  EXPECT_EQ(FileBytes(without.path() / tutor), FileBytes(with.path() / tutor));
}

TEST(SampleData, RefusesAForeignFolderAndReplacesAnEarlierSample) {
  ScratchFolder prefix;
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // maker looks at the folder.
  std::ofstream(prefix.path() / "user.reg") << "WINE REGISTRY Version 2\n";
  EXPECT_THROW(sample::MakeSampleData(SmallSample(prefix.path())), std::runtime_error);
  EXPECT_EQ(FileBytes(prefix.path() / "user.reg"), "WINE REGISTRY Version 2\n");

  ScratchFolder sampleFolder;
  sample::SampleOptions options = SmallSample(sampleFolder.path());
  // The larger sample comes first, so that the second run has practices to take away, from the
  // list as well as from the disk.
  options.practices = 5;
  sample::MakeSampleData(options);
  options.practices = 2;
  const auto practices = sample::MakeSampleData(options);
  const StoreReader list(StoreOf(sample::RootDataFolder(sampleFolder.path())));
  EXPECT_EQ(list.Number("SELECT count(*) FROM MWDBLIST"), 2);
  EXPECT_FALSE(fs::exists(sample::RootDataFolder(sampleFolder.path()) / "LAKEPED"));
}

// The sample maker run as a user runs it, with `input` as its standard input;
// its exit status, standard output and standard error.
struct MakerRun {
  // Stays -1 for a run that did not exit by itself, such as one ended by a signal.
  int status = -1;
  std::string out;
  std::string err;
};

// The input goes through a file in `work`, which must exist, and so does not appear in the
// command. Arguments and paths are pasted in without quotes, so they must hold no blanks or shell
// characters.
MakerRun RunSampleMaker(const fs::path& work, const std::string& arguments,
                        const std::string& input) {
  std::ofstream(work / "input", std::ios::binary) << input;
  const std::string command = std::string(SAMPLE_MAKER) + " " + arguments + " <" +
                              (work / "input").string() + " >" + (work / "out").string() + " 2>" +
                              (work / "err").string();
  const int result = std::system(command.c_str());
  return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, FileBytes(work / "out"),
          FileBytes(work / "err")};
}

// Names the prefix in WINEPREFIX while it lives, so that Windows data paths
// resolve in it.
class PrefixInEnvironment {
 public:
  explicit PrefixInEnvironment(const fs::path& prefix) { setenv("WINEPREFIX", prefix.c_str(), 1); }
  // Unsets the variable whatever it held before, so two of these must not overlap in time.
  ~PrefixInEnvironment() { unsetenv("WINEPREFIX"); }
  PrefixInEnvironment(const PrefixInEnvironment&) = delete;
  PrefixInEnvironment& operator=(const PrefixInEnvironment&) = delete;
};

TEST(SampleData, DictionaryPracticeLetsInItsOneUserWithThePasswordFromStandardInputOnly) {
  ScratchFolder work;
  // A folder below `work`, so that the input, out and err files of the run stay outside the
  // prefix.
  const fs::path prefix = work.path() / "prefix";
  const std::string password = "Open sesame 7";
  const MakerRun run = RunSampleMaker(
      work.path(),
      "--prefix " + prefix.string() + " --practices 1 --claims 25 --dictionary-user Supervisor",
      password + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string dataPath = "C:\\MediData\\DICTPRAC\\DICTPRAC.ADD";
  EXPECT_NE(run.out.find("Dictionary Practice\t" + dataPath + "\t"), std::string::npos) << run.out;
  EXPECT_EQ((run.out + run.err).find(password), std::string::npos) << "the password is shown";
  const fs::path dictionary = HostFolderOf(prefix, "C:\\MediData\\DICTPRAC\\") / "DICTPRAC.ADD";
  ASSERT_TRUE(fs::exists(dictionary));
  EXPECT_EQ(FileBytes(dictionary).find(password), std::string::npos) << "stored in plain text";
  const auto list = StoreReader(StoreOf(HostFolderOf(prefix, sample::kRootDataPath)))
                        .Rows("SELECT \"Data Path\" FROM MWDBLIST ORDER BY rowid");
  // The dictionary practice comes on top of the one from --practices 1. Its data path names the
  // .ADD file itself, not the folder.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(TrimmedEnd(list[1][0]), dataPath);

  const PrefixInEnvironment environment(prefix);
  // The user name is matched without regard to case; the password, as the first wrong login below
  // shows, is not.
  for (const std::string user : {"Supervisor", "SUPERVISOR"}) {
    SCOPED_TRACE(user);
    auto connection = engine::Connection::Connect(dataPath, engine::kLocalServer, user, password);
    const engine::Result claims = connection->Prepare("SELECT count(*) FROM MWCLA")->Open();
    EXPECT_EQ(claims.rows.at(0).at(0).integer, 25);
  }
  // The last pair has the right password with another user name, so the password alone must not
  // open the dictionary.
  for (const auto& [user, wrong] : std::vector<std::pair<std::string, std::string>>{
           {"Supervisor", "open sesame 7"}, {"Supervisor", ""}, {"AdsSys", password}}) {
    SCOPED_TRACE(user + " / " + wrong);
    // Caught by hand because the error's code is checked too; another type of exception escapes
    // and fails the test.
    try {
      engine::Connection::Connect(dataPath, engine::kLocalServer, user, wrong);
      ADD_FAILURE() << "logged in";
    } catch (const engine::Error& error) {
      EXPECT_EQ(error.Code(), engine::kLoginFailed);
    }
  }
}

TEST(SampleData, DictionaryPracticeWithoutAPasswordOnStandardInputIsRefusedBeforeAnythingIsMade) {
  ScratchFolder work;
  const fs::path prefix = work.path() / "prefix";
  // No input at all and an empty line are told apart by their messages. Both rounds can share the
  // prefix because a refused run makes nothing in it.
  for (const std::string input : {"", "\n"}) {
    const MakerRun run = RunSampleMaker(
        work.path(), "--prefix " + prefix.string() + " --dictionary-user Admin", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(input.empty() ? "no password on standard input"
                                         : "the dictionary user's password is empty"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(prefix / "user.reg"));
  }
}

}  // namespace
