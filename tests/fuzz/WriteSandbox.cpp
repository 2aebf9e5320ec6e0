/*
 * Takes away the right to write outside a few folders, by means of the kernel's Landlock.
 * FuzzerOutputFolders gathers such folders from the command line; ConfineWrites denies the write
 * rights the running kernel knows, grants them again beneath each folder given and then applies
 * the result, which cannot be undone. Reading is not restricted.
 */
#include "WriteSandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

namespace corvelle_test {
namespace {

// The kernel rejects a ruleset with rights it does not know, so they grow with its ABI: version 1
// gets the ten basic ones, 2 adds REFER, 3 truncation as well.
std::uint64_t WriteRights(long abi) {
  std::uint64_t rights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                         LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                         LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                         LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                         LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
  if (abi >= 2) rights |= LANDLOCK_ACCESS_FS_REFER;
  if (abi >= 3) rights |= 1ULL << 14;  // LANDLOCK_ACCESS_FS_TRUNCATE, newer than our headers
  return rights;
}

}  // namespace

bool ConfineWrites(const std::vector<std::filesystem::path>& writable) {
  const long abi =
      syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (abi < 1) return false;
  landlock_ruleset_attr attributes{};
  attributes.handled_access_fs = WriteRights(abi);
  const int ruleset =
      static_cast<int>(syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
  if (ruleset < 0) return false;
  bool confined = true;
  for (const std::filesystem::path& folder : writable) {
    const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;  // a folder that is not there needs no right
    landlock_path_beneath_attr rule{};
    rule.allowed_access = attributes.handled_access_fs;
    rule.parent_fd = fd;
    // The call stands left of && so that it runs even after an earlier rule failed; one failure is
    // enough to leave the process unconfined.
    confined = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0 &&
               confined;
    close(fd);
  }
  // Without CAP_SYS_ADMIN the kernel refuses the restriction unless no_new_privs is set first.
  confined = confined && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
             syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  close(ruleset);
  return confined;
}

std::vector<std::filesystem::path> FuzzerOutputFolders(int argc, char** argv) {
  std::vector<std::filesystem::path> folders;
  constexpr std::string_view kArtifactPrefix = "-artifact_prefix=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kArtifactPrefix)) {
      std::filesystem::path prefix(argument.substr(kArtifactPrefix.size()));
      // "out/crash-" gives "out", "out/" stays as it is, and a bare "crash-" has an empty parent,
      // which becomes ".".
      folders.push_back(prefix.has_filename() ? prefix.parent_path() : prefix);
      if (folders.back().empty()) folders.back() = ".";
    } else if (!argument.starts_with("-")) {
      folders.emplace_back(argument);
    }
  }
  return folders;
}

}  // namespace corvelle_test
