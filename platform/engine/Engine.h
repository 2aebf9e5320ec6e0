// The embedded database engine behind the database components: connections to
// a table folder or a data dictionary, statements, results and the engine's
// errors. Local access only; the tables live in SQLite files.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Result codes that the engine reports with its error texts.
enum Code : int {
  kLocked = 5035,              // another program holds a lock past the wait
  kNoCount = 5117,             // the statement gives no count of changed rows
  kConnectPathTooLong = 5140,  // a connect path beyond kMaxConnectPath
  kNoRemoteServer = 6420,      // only a remote server would do
  kPathNotFound = 7041,        // the folder or dictionary file does not exist
  kNoTableStore = 7042,        // the folder holds no tables.sqlite
  kLoginFailed = 7078,         // dictionary user name or password wrong
  kStoreFailed = 7008,         // the store or dictionary file cannot be used
  kStatementFailed = 7200,     // the statement cannot be prepared or run
};

// The longest connect path the engine takes. A longer one is refused: cutting
// it could name some other folder, whose tables would then be changed.
inline constexpr std::size_t kMaxConnectPath = 254;

// The server-type mask bits of a connection.
inline constexpr unsigned kLocalServer = 1;
inline constexpr unsigned kRemoteServer = 2;
inline constexpr unsigned kInternetServer = 4;

// A failure of the engine: its code and its text, which begins with the code
// ("Error 7041: ...") and names the path, table or column concerned.
class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& sentence);
  int Code() const { return code_; }
  const std::string& Text() const { return text_; }

 private:
  int code_;
  std::string text_;
};

struct Column {
  std::string name;
  std::string declaredType;  // as the table declares it; empty for expressions
};

// One value of a row. The database components turn it into the field value
// of their data sets (TFieldValue) in one place, TAdsQuery's InternalOpen.
struct Value {
  enum class Kind { Null, Integer, Real, Text, Blob };
  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // Text and Blob, NUL bytes included
};

// Every row of a result, read once when it is opened.
struct Result {
  std::vector<Column> columns;  // in the order the statement gives them
  std::vector<std::vector<Value>> rows;
};

class Connection;

// One prepared statement of a connection.
class Statement {
 public:
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Runs the statement to its end; rows it yields are dropped. A statement
  // that changes rows (by Execute or Open) is applied wholly or, when it
  // fails, not at all.
  void Execute();
  // Runs the statement and keeps every row it yields.
  Result Open();
  // Rows the last Execute changed; Error kNoCount for a statement that is
  // not an INSERT, UPDATE or DELETE, and before an Execute has completed.
  std::int64_t RowsAffected() const;

 private:
  friend class Connection;
  struct Impl;
  explicit Statement(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class Connection {
 public:
  // `path` names a table folder, or a data dictionary file when its
  // upper-cased text contains ".ADD"; it may be a Windows path. Nothing is
  // created: a missing folder or dictionary is refused. A folder without a
  // table store connects, and its statements fail until a store is there.
  // Each statement runs on the file that is at the store's path when it is
  // prepared: a store that has been replaced (a restore renames a copy over
  // it) is opened anew, a dictionary's only while it holds the same login.
  static std::unique_ptr<Connection> Connect(const std::string& path, unsigned serverTypes,
                                             const std::string& userName,
                                             const std::string& password);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  static bool IsDictionaryPath(const std::string& path);

  // Prepares `sql` anew; fails with kStatementFailed (or kNoTableStore).
  std::unique_ptr<Statement> Prepare(const std::string& sql);
  // Ends the connection; statements prepared on it keep working until they
  // are released. Calling it twice does nothing.
  void Disconnect();

  struct Impl;

 private:
  explicit Connection(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
