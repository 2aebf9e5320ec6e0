// The database layer: data sets with their fields and current record, and the
// data sources through which data-aware controls follow a data set.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/Classes.h"

enum TFieldType { ftUnknown, ftString, ftLargeint, ftFloat, ftDate, ftDateTime, ftBlob };

// One stored value of a record. The engine has a value of the same shape
// (engine::Value); the data sets know no engine, nor the engine data sets, so
// the database components turn the one into the other, in one place
// (TAdsQuery's InternalOpen).
struct TFieldValue {
  enum class Kind { Null, Integer, Float, Text, Blob };
  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  AnsiString bytes;  // Text and Blob, as stored
};

struct TFieldDef {
  AnsiString Name;
  TFieldType DataType = ftUnknown;
};

using TRecord = std::vector<TFieldValue>;

// A value read as text. Text and binary values: the stored bytes up to the
// first NUL, without the blanks at the end. Integers in decimal; reals in
// decimal without exponent, as short as reads back the same value ("0.1",
// "3", "-2.5"; "inf", "-inf", "nan" for the values that have no digits).
// Null gives the empty text.
AnsiString FieldValueText(const TFieldValue& value);

class TDataSet;

class TField : public TObject {
 public:
  TField(TDataSet& dataSet, int index, TFieldDef def);
  AnsiString ClassName() const override { return "TField"; }

  const AnsiString& FieldName() const { return def_.Name; }
  TFieldType DataType() const { return def_.DataType; }
  int Index() const { return index_; }
  TDataSet* DataSet() const { return &data_set_; }

  // On the current record; a data set without records reads as null.
  const TFieldValue& Value() const;
  bool IsNull() const { return Value().kind == TFieldValue::Kind::Null; }
  AnsiString AsString() const { return FieldValueText(Value()); }

 private:
  TDataSet& data_set_;
  int index_;
  TFieldDef def_;
};

enum TDataEvent { deActiveChanged, deDataSetScroll };

class TDataSource;

class TDataSet : public TComponent {
 public:
  explicit TDataSet(TComponent* AOwner);
  // Subclasses close themselves in their own destructor; this one only tells
  // the data sources that the data set is gone.
  ~TDataSet() override;
  AnsiString ClassName() const override { return "TDataSet"; }

  bool Active() const { return active_; }
  // True opens (every record is fetched now, once), False closes; when
  // opening fails the data set stays closed and the failure passes on.
  void SetActive(bool value);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField* Fields(int index) const { return fields_.at(index).get(); }
  // By name without regard to case; nullptr when there is none.
  TField* FindField(const AnsiString& name) const;
  // As FindField; EDatabaseError "<name>: Field '<column>' not found" when
  // there is none.
  TField* FieldByName(const AnsiString& name) const;

  int RecordCount() const { return static_cast<int>(records_.size()); }
  bool IsEmpty() const { return records_.empty(); }
  // The current record, from 1; 0 while there is none.
  int RecNo() const { return records_.empty() ? 0 : current_ + 1; }
  // Makes record `value` (from 1) current; out-of-range numbers are ignored.
  void SetRecNo(int value);
  void First();
  void Last();
  void Next();   // on the last record: stays and sets Eof
  void Prior();  // on the first record: stays and sets Bof
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  // Any record's value without moving the current record (record from 0).
  const TFieldValue& RecordValue(int record, int field) const;

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;
  void Loaded() override;

 protected:
  // Runs what the data set shows and hands over every field and record.
  virtual void InternalOpen(std::vector<TFieldDef>& fields, std::vector<TRecord>& records) = 0;
  // Releases what InternalOpen kept (a statement, a connection's claim).
  virtual void InternalClose() {}

 private:
  friend class TDataSource;
  void MoveTo(int record);
  void DataEvent(TDataEvent event);

  bool active_ = false;
  bool streamed_active_ = false;
  std::vector<std::unique_ptr<TField>> fields_;
  std::vector<TRecord> records_;
  int current_ = 0;
  bool eof_ = true;
  bool bof_ = true;
  std::vector<TDataSource*> data_sources_;
};

// How a control hears of its data set: attach it to a data source and
// override the events it cares about.
class TDataLink {
 public:
  TDataLink() = default;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;
  virtual ~TDataLink();

  TDataSource* DataSource() const { return data_source_; }
  void SetDataSource(TDataSource* dataSource);
  TDataSet* DataSet() const;
  bool Active() const;  // a data set is there and open

 protected:
  friend class TDataSource;
  virtual void ActiveChanged() {}    // opened, closed, or another data set
  virtual void DataSetScrolled() {}  // another record became current

 private:
  TDataSource* data_source_ = nullptr;
};

class TDataSource : public TComponent {
 public:
  explicit TDataSource(TComponent* AOwner);
  ~TDataSource() override;
  AnsiString ClassName() const override { return "TDataSource"; }

  TDataSet* DataSet() const { return data_set_; }
  void SetDataSet(TDataSet* dataSet);

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TDataSet;
  friend class TDataLink;
  void Send(TDataEvent event);

  TDataSet* data_set_ = nullptr;
  std::vector<TDataLink*> links_;
};
