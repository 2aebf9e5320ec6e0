// The statement component: an SQL text run through the connection that
// DatabaseName names on the same form, either opened as a data set (Active)
// or executed for its count of changed rows (ExecSQL).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/DB.h"

namespace engine {
class Statement;
}
class TAdsConnection;

class TAdsQuery : public TDataSet {
 public:
  explicit TAdsQuery(TComponent* AOwner);
  ~TAdsQuery() override;
  AnsiString ClassName() const override { return "TAdsQuery"; }

  // The name of a TAdsConnection owned by this query's owner; looked up
  // each time the query runs.
  const AnsiString& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const AnsiString& name);

  const std::vector<AnsiString>& SQL() const { return sql_; }
  // Closes the query when it is open.
  void SetSQL(std::vector<AnsiString> lines);
  // The lines, each followed by CR LF.
  AnsiString SQLText() const;

  // Runs the statement for its effect, connecting first when needed; it
  // opens no result.
  void ExecSQL();
  // Rows the last ExecSQL changed; -1 before it stored the engine's count
  // and when the engine gives none.
  std::int32_t RowsAffected() const { return rowsAffected_; }

  bool ReadAllColumns() const { return readAllColumns_; }
  bool StoreActive() const { return storeActive_; }
  bool RequestLive() const { return requestLive_; }
  AnsiString Version() const { return "6.2 (ACE 6.20)"; }

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  void InternalOpen(std::vector<TFieldDef>& fields, std::vector<TRecord>& records) override;
  void InternalClose() override;

 private:
  friend class TAdsConnection;
  // The connection is being destroyed: forget it.
  void ConnectionGone(TAdsConnection& connection);
  TAdsConnection& Connection();
  std::unique_ptr<engine::Statement> Prepare();

  AnsiString databaseName_;
  std::vector<AnsiString> sql_;
  std::int32_t rowsAffected_ = -1;
  bool readAllColumns_ = false;
  bool storeActive_ = true;
  bool requestLive_ = false;
  TAdsConnection* connection_ = nullptr;  // the one it last ran through
  std::unique_ptr<engine::Statement> open_;
};
