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
  const AnsiString& DatabaseName() const { return database_name_; }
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
  std::int32_t RowsAffected() const { return rows_affected_; }

  bool ReadAllColumns() const { return read_all_columns_; }
  bool StoreActive() const { return store_active_; }
  bool RequestLive() const { return request_live_; }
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

  AnsiString database_name_;
  std::vector<AnsiString> sql_;
  std::int32_t rows_affected_ = -1;
  bool read_all_columns_ = false;
  bool store_active_ = true;
  bool request_live_ = false;
  TAdsConnection* connection_ = nullptr;  // the one it last ran through
  std::unique_ptr<engine::Statement> open_;
};
