// corvelle-sample: makes a Windows prefix with a Medisoft root data folder and
// sample practices, for tests, benchmarks and trying Corvelle out.
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "tools/sample/PasswordInput.h"
#include "tools/sample/SampleData.h"

namespace {

// Shown by --help on standard output and by Refuse on standard error. The defaults named here
// repeat the initializers in SampleOptions, so the two must be changed together.
constexpr const char* kUsage =
    "Usage: corvelle-sample --prefix DIR [--practices N] [--claims N] [--seed N] [options]\n"
    "\n"
    "Makes the Windows prefix DIR: DIR/user.reg with the registry value\n"
    "HKCU\\Software\\Medisoft \"Root Data Path\" = C:\\MediData\\, DIR/dosdevices/c: linked\n"
    "to DIR/drive_c, the practice list MWDBLIST in drive_c/MediData/tables.sqlite and\n"
    "one folder per practice whose tables.sqlite holds the claim table MWCLA.\n"
    "A folder that is not empty is refused unless an earlier run made it.\n"
    "\n"
    "  --prefix DIR                the prefix folder to make (required)\n"
    "  --practices N               number of practices (default 3)\n"
    "  --claims N                  claims per practice (default 1000)\n"
    "  --seed N                    seed of the data; the same seed and options give\n"
    "                              byte-identical stores (default 1)\n"
    "  --null-billing SHARE        share of billing dates that are null, per column\n"
    "                              (default 0.2)\n"
    "  --empty-initial SHARE       share of empty initial billing dates where the\n"
    "                              billing date is set, per column (default 0.3)\n"
    "  --different-initial SHARE   share of the set initial billing dates that differ\n"
    "                              from the billing date (default 0.1)\n"
    "  --random-date-nulls SHARE   make each of the six date columns null on its own\n"
    "                              with this share, in place of the two shares above\n"
    "  --without-mwcla FOLDER      leave MWCLA out of this practice folder's store\n"
    "                              (for example FAMCARE)\n"
    "  --dictionary-user NAME      add the practice \"Dictionary Practice\", whose\n"
    "                              tables sit in the data dictionary\n"
    "                              C:\\MediData\\DICTPRAC\\DICTPRAC.ADD with the one user\n"
    "                              NAME; the password is read from the first line of\n"
    "                              standard input (without echo from a terminal)\n"
    "  --help                      show this text\n"
    "\n"
    "Prints one line per practice: name, data path and host folder, tab-separated.\n";

// Exit code 2 marks a wrong command line, while main returns 1 when the work itself fails. Being
// [[noreturn]], it lets ParseNumber end without a return value.
[[noreturn]] void Refuse(const std::string& message) {
  std::cerr << "corvelle-sample: " << message << "\n\n" << kUsage;
  std::exit(2);
}

// Accepts text that the standard conversion consumes to its end. Two kinds of failure meet at the
// final Refuse: a conversion that throws invalid_argument or out_of_range, both of them
// logic_error, and one that stops early, as with "10x", where used is 2 but the size is 3.
template <typename Number>
Number ParseNumber(std::string_view option, const std::string& text) {
  try {
    std::size_t used = 0;
    Number value;
    // The conversion is chosen by type. stoull would accept a minus sign and wrap the number
    // round, "-1" becoming the largest value, so text starting with one skips it; used then stays
    // 0 and the length test below fails.
    if constexpr (std::is_floating_point_v<Number>)
      value = std::stod(text, &used);
    else if constexpr (std::is_unsigned_v<Number>)
      value = text.starts_with('-') ? 0 : static_cast<Number>(std::stoull(text, &used));
    else
      value = static_cast<Number>(std::stoll(text, &used));
    if (used == text.size()) return value;
  } catch (const std::logic_error&) {
  }
  Refuse("'" + text + "' is not a number for " + std::string(option));
}

// Walks the arguments in pairs of option and value, starting from the defaults; a repeated option
// keeps its last value. --help acts when it is reached, so a bad option before it is refused
// first.
sample::SampleOptions ParseArguments(int argc, char** argv) {
  sample::SampleOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    // A last argument with nothing after it is refused before its name is looked up, hence the two
    // reasons in the message.
    if (i + 1 >= argc) Refuse(std::string(option) + " needs a value or is unknown");
    // The next argument is taken as the value whatever it looks like, so "--practices --claims"
    // hands "--claims" to ParseNumber, which refuses it.
    const std::string value = argv[++i];
    if (option == "--prefix")
      options.prefix = value;
    else if (option == "--practices")
      options.practices = ParseNumber<int>(option, value);
    else if (option == "--claims")
      options.claimsPerPractice = ParseNumber<std::int64_t>(option, value);
    else if (option == "--seed")
      options.seed = ParseNumber<std::uint64_t>(option, value);
    else if (option == "--null-billing")
      options.nullBillingShare = ParseNumber<double>(option, value);
    else if (option == "--empty-initial")
      options.emptyInitialShare = ParseNumber<double>(option, value);
    else if (option == "--different-initial")
      options.differentInitialShare = ParseNumber<double>(option, value);
    else if (option == "--random-date-nulls")
      options.randomDateNullShare = ParseNumber<double>(option, value);
    else if (option == "--without-mwcla")
      options.practiceWithoutClaims = value;
    else if (option == "--dictionary-user")
      options.dictionaryUser = sample::DictionaryUser{value, {}};
    else
      Refuse("unknown option " + std::string(option));
  }
  // MakeSampleData tests both conditions as well, but here they lead to the usage text, and the
  // user name is checked before a password is asked for.
  if (options.prefix.empty()) Refuse("--prefix is required");
  if (options.dictionaryUser && options.dictionaryUser->name.empty())
    Refuse("--dictionary-user needs a user name");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  sample::SampleOptions options = ParseArguments(argc, argv);
  try {
    if (options.dictionaryUser) {
      sample::DictionaryUser& user = *options.dictionaryUser;
      // ParseArguments left the password empty. The prompt goes to standard error, which keeps it
      // out of the tab-separated lines on standard output.
      user.password = sample::ReadPassword("Password for " + user.name + ": ");
    }
    // The loop keeps the returned vector alive while it runs. Printing starts after the whole
    // prefix is made, so a failure in MakeSampleData prints no practice lines.
    for (const sample::SamplePractice& practice : sample::MakeSampleData(options))
      std::cout << practice.name << '\t' << practice.dataPath << '\t' << practice.folder.string()
                << '\n';
  } catch (const std::exception& error) {
    std::cerr << "corvelle-sample: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
