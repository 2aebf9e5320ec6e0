/*
 * Runs SQL through the connection whose name it looks up on its owner. ExecSQL and InternalOpen
 * both start with Prepare, which finds the connection, connects it when needed and registers this
 * query there, so that a disconnect can close it. ExecSQL keeps only a row count, while
 * InternalOpen turns the whole result into records and holds the statement in open_ until
 * InternalClose. Engine errors from a statement are rethrown with the component's name in front.
 */
#include "platform/ads/AdsQuery.h"

#include <limits>

#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsErrors.h"
#include "platform/engine/Engine.h"
#include "platform/vcl/FormReader.h"

namespace {

TRegisterComponentClass<TAdsQuery> registerQuery("TAdsQuery");

bool Contains(const AnsiString& upper, const char* part) {
  return upper.find(part) != AnsiString::npos;
}

// By the engine's rules for a declared column type, with the date types the
// practice tables use picked out.
TFieldType FieldTypeOf(const AnsiString& declared) {
  // The first match wins, so the order matters: "DATETIME" also contains "DATE" and must be tested
  // before it. "VARCHAR(20)" gives ftString, and a column without a declared type gives ftUnknown.
  AnsiString upper = UpperCase(declared);
  if (Contains(upper, "INT")) return ftLargeint;
  if (Contains(upper, "CHAR") || Contains(upper, "CLOB") || Contains(upper, "TEXT"))
    return ftString;
  if (Contains(upper, "BLOB")) return ftBlob;
  if (Contains(upper, "TIMESTAMP") || Contains(upper, "DATETIME")) return ftDateTime;
  if (Contains(upper, "DATE")) return ftDate;
  if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB") ||
      Contains(upper, "NUM") || Contains(upper, "DEC")) {
    return ftFloat;
  }
  return ftUnknown;
}

// The engine's values become the data set's here and nowhere else; the bytes
// are moved, not copied.
TFieldValue FieldValueOf(engine::Value& value) {
  TFieldValue field;
  using Kind = engine::Value::Kind;
  // A kind other than the four named here becomes Null.
  field.kind = value.kind == Kind::Integer ? TFieldValue::Kind::Integer
               : value.kind == Kind::Real  ? TFieldValue::Kind::Float
               : value.kind == Kind::Text  ? TFieldValue::Kind::Text
               : value.kind == Kind::Blob  ? TFieldValue::Kind::Blob
                                           : TFieldValue::Kind::Null;
  field.integer = value.integer;
  field.real = value.real;
  field.bytes = std::move(value.bytes);
  return field;
}

// Caps large counts instead of letting them wrap: 3000000000 becomes 2147483647, not a negative
// number.
std::int32_t Count32(std::int64_t count) {
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TAdsQuery::TAdsQuery(TComponent* AOwner) : TDataSet(AOwner) {}

TAdsQuery::~TAdsQuery() {
  // Closing comes first, while the statement's connection is still known. Detach then takes this
  // query off the connection's list, which would otherwise keep a dangling pointer; connection_ is
  // null when the connection was destroyed first.
  Close();
  if (connection_ != nullptr) connection_->Detach(*this);
}

void TAdsQuery::SetDatabaseName(const AnsiString& name) {
  Close();
  database_name_ = name;
}

void TAdsQuery::SetSQL(std::vector<AnsiString> lines) {
  // An open result belongs to the old text, so it is closed before the lines change.
  Close();
  sql_ = std::move(lines);
}

AnsiString TAdsQuery::SQLText() const {
  AnsiString text;
  // Every line gets a line end, the last one too; an empty list gives empty text.
  for (const AnsiString& line : sql_) text += line + "\r\n";
  return text;
}

TAdsConnection& TAdsQuery::Connection() {
  // The lookup is repeated on each call, so a changed database name takes effect at the next
  // statement. The cast gives null both for a missing component and for one of another class.
  TComponent* found = Owner() != nullptr ? Owner()->FindComponent(database_name_) : nullptr;
  auto* connection = dynamic_cast<TAdsConnection*>(found);
  if (connection == nullptr) {
    throw EDatabaseError(Name() + ": No connection named '" + database_name_ + "' on its form");
  }
  // Without this the former connection would still close this query when it disconnects.
  if (connection_ != nullptr && connection_ != connection) connection_->Detach(*this);
  connection_ = connection;
  return *connection;
}

std::unique_ptr<engine::Statement> TAdsQuery::Prepare() {
  // Stays outside the try block: connecting already raises the component exceptions, which pass on
  // without this query's name.
  engine::Connection& engine = Connection().EngineConnection(*this);
  try {
    return engine.Prepare(SQLText());
  } catch (const engine::Error& error) {
    throw EngineFailure(error, Name() + ": ");
  }
}

void TAdsQuery::ExecSQL() {
  // The count reads -1 until the engine has delivered one, so a failed run does not show the
  // previous run's number.
  rows_affected_ = -1;
  std::unique_ptr<engine::Statement> statement = Prepare();
  try {
    statement->Execute();
    rows_affected_ = Count32(statement->RowsAffected());
  } catch (const engine::Error& error) {
    // kNoCount is not treated as a failure: the call returns normally and the count stays -1.
    if (error.Code() != engine::kNoCount) throw EngineFailure(error, Name() + ": ");
  }
}

void TAdsQuery::InternalOpen(std::vector<TFieldDef>& fields, std::vector<TRecord>& records) {
  std::unique_ptr<engine::Statement> statement = Prepare();
  engine::Result result;
  try {
    result = statement->Open();
  } catch (const engine::Error& error) {
    throw EngineFailure(error, Name() + ": ");
  }
  for (const engine::Column& column : result.columns) {
    fields.push_back({column.name, FieldTypeOf(column.declaredType)});
  }
  records.reserve(result.rows.size());
  for (std::vector<engine::Value>& row : result.rows) {
    TRecord& record = records.emplace_back();
    record.reserve(row.size());
    // Moves the bytes out of result, which is local and not read again afterwards.
    for (engine::Value& value : row) record.push_back(FieldValueOf(value));
  }
  // Stored last, so an exception while the records are built frees the new statement and leaves
  // open_ as it was.
  open_ = std::move(statement);
}

void TAdsQuery::InternalClose() {
  open_.reset();
}

void TAdsQuery::ConnectionGone(TAdsConnection& connection) {
  // The comparison matters because only the connection in use may clear the pointer.
  if (connection_ == &connection) connection_ = nullptr;
}

bool TAdsQuery::ReadProperty(const AnsiString& name, const TDfmValue& value,
                             TPropertyReader& reader) {
  if (name == "DatabaseName") {
    SetDatabaseName(value.AsString());
  } else if (name == "SQL.Strings") {
    SetSQL(value.AsStringList());
  } else if (name == "ReadAllColumns") {
    read_all_columns_ = value.AsBoolean();
  } else if (name == "StoreActive") {
    store_active_ = value.AsBoolean();
  } else if (name == "RequestLive") {
    request_live_ = value.AsBoolean();
  } else if (name == "SourceTableType") {
    value.AsIdentifier();  // every table here is of the one type
  } else if (name == "ParamData") {
    // The statements take no parameters.
  } else if (name == "Version") {
    value.AsString();  // informational: the component has its own version
  } else {
    return IsDesignTimeProperty(*this, name) || TDataSet::ReadProperty(name, value, reader);
  }
  return true;
}
