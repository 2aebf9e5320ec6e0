/*
 * Keeps the fetched records of an open data set in memory, moves an index over them and tells
 * listeners about it. A change goes from TDataSet::DataEvent to the registered TDataSource
 * objects, and from there Send calls ActiveChanged or DataSetScrolled on the links. Both
 * connections are held twice, as a raw pointer on one side and a list entry on the other, so
 * SetDataSet and SetDataSource change the two together and the destructors undo them.
 */
#include "platform/vcl/DB.h"

#include <algorithm>
#include <charconv>

namespace {

const TFieldValue& NullValue() {
  static const TFieldValue null;
  return null;
}

// Without a NUL, find gives npos and substr takes everything. A text of blanks only gives npos + 1
// = 0, so erase empties it. "AB  \0x" becomes "AB".
AnsiString StoredText(const AnsiString& bytes) {
  AnsiString text = bytes.substr(0, bytes.find('\0'));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

AnsiString RealText(double real) {
  // Fixed notation of a double needs at most about 330 characters (sign, "0." and some 324
  // decimals for the tiniest values), so to_chars has room and its error code is not read.
  char buffer[400];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, real, std::chars_format::fixed);
  return AnsiString(buffer, written.ptr);
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

TRegisterComponentClass<TDataSource> registerDataSource("TDataSource");

}  // namespace

AnsiString FieldValueText(const TFieldValue& value) {
  switch (value.kind) {
    case TFieldValue::Kind::Integer:
      return std::to_string(value.integer);
    case TFieldValue::Kind::Float:
      return RealText(value.real);
    case TFieldValue::Kind::Text:
    case TFieldValue::Kind::Blob:
      return StoredText(value.bytes);
    case TFieldValue::Kind::Null:
      break;
  }
  return {};
}

TField::TField(TDataSet& dataSet, int index, TFieldDef def)
    : data_set_(dataSet), index_(index), def_(std::move(def)) {}

// The reference points into the data set's records and ends when it closes. RecNo counts from 1
// and RecordValue from 0, hence the subtraction.
const TFieldValue& TField::Value() const {
  if (data_set_.IsEmpty()) return NullValue();
  return data_set_.RecordValue(data_set_.RecNo() - 1, index_);
}

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
  for (TDataSource* source : std::vector<TDataSource*>(data_sources_)) {
    // Cleared before Send, so that links asking for their data set find none instead of one being
    // destroyed.
    source->data_set_ = nullptr;
    source->Send(deActiveChanged);
  }
}

void TDataSet::SetActive(bool value) {
  if (value == active_) return;
  if (value) {
    std::vector<TFieldDef> defs;
    std::vector<TRecord> records;
    // Fills local vectors, so an exception here leaves the data set closed with its members
    // unchanged.
    InternalOpen(defs, records);
    for (TFieldDef& def : defs) {
      fields_.push_back(std::make_unique<TField>(*this, FieldCount(), std::move(def)));
    }
    records_ = std::move(records);
    active_ = true;
    current_ = 0;
    bof_ = true;
    eof_ = records_.empty();
  } else {
    // Closing destroys the TField objects, so field pointers taken while it was open must not be
    // used afterwards.
    active_ = false;
    fields_.clear();
    records_.clear();
    records_.shrink_to_fit();
    eof_ = bof_ = true;
    InternalClose();
  }
  DataEvent(deActiveChanged);
}

TField* TDataSet::FindField(const AnsiString& name) const {
  for (const auto& field : fields_) {
    if (SameText(field->FieldName(), name)) return field.get();
  }
  return nullptr;
}

TField* TDataSet::FieldByName(const AnsiString& name) const {
  if (TField* field = FindField(name)) return field;
  AnsiString message = "Field '" + name + "' not found";
  throw EDatabaseError(Name().empty() ? message : Name() + ": " + message);
}

void TDataSet::SetRecNo(int value) {
  if (value >= 1 && value <= RecordCount()) MoveTo(value - 1);
}

void TDataSet::First() {
  // MoveTo clears both flags, so Bof can only be set after it. Last does the same with Eof.
  MoveTo(0);
  bof_ = true;
}

void TDataSet::Last() {
  MoveTo(RecordCount() - 1);
  eof_ = true;
}

void TDataSet::Next() {
  // Reaching the last record leaves Eof false; only one more Next sets it, so a loop that runs
  // until Eof still handles that record. With 3 records, Eof comes on the third Next after First.
  if (current_ + 1 < RecordCount()) {
    MoveTo(current_ + 1);
  } else {
    eof_ = true;
  }
}

void TDataSet::Prior() {
  if (current_ > 0) {
    MoveTo(current_ - 1);
  } else {
    bof_ = true;
  }
}

const TFieldValue& TDataSet::RecordValue(int record, int field) const {
  return records_.at(record).at(field);
}

void TDataSet::MoveTo(int record) {
  if (records_.empty()) return;
  // The flags are cleared even when the record stays the same, but listeners hear only of a real
  // move.
  bof_ = eof_ = false;
  if (record == current_) return;
  current_ = std::clamp(record, 0, RecordCount() - 1);
  DataEvent(deDataSetScroll);
}

void TDataSet::DataEvent(TDataEvent event) {
  // Walks a copy, because a listener may attach or detach sources while it handles the event.
  for (TDataSource* source : std::vector<TDataSource*>(data_sources_)) source->Send(event);
}

bool TDataSet::ReadProperty(const AnsiString& name, const TDfmValue& value,
                            TPropertyReader& reader) {
  if (name == "Active") {
    // Opened once the whole description is read, when its links are set.
    streamed_active_ = value.AsBoolean();
    return true;
  }
  return TComponent::ReadProperty(name, value, reader);
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (streamed_active_) Open();
}

TDataLink::~TDataLink() {
  // Takes the link off its source's list. The ActiveChanged this causes is the empty one of
  // TDataLink, as the derived part is already destroyed.
  SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* dataSource) {
  // Without this test, setting the same source again would tell the control of a change that did
  // not happen.
  if (dataSource == data_source_) return;
  if (data_source_ != nullptr) Erase(data_source_->links_, this);
  data_source_ = dataSource;
  if (data_source_ != nullptr) data_source_->links_.push_back(this);
  ActiveChanged();
}

TDataSet* TDataLink::DataSet() const {
  return data_source_ != nullptr ? data_source_->DataSet() : nullptr;
}

bool TDataLink::Active() const {
  return DataSet() != nullptr && DataSet()->Active();
}

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
  SetDataSet(nullptr);
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    // Links outlive their source here; with the pointer cleared, their own destructors do not
    // reach for its list.
    link->data_source_ = nullptr;
    link->ActiveChanged();
  }
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet == data_set_) return;
  if (data_set_ != nullptr) Erase(data_set_->data_sources_, this);
  data_set_ = dataSet;
  if (data_set_ != nullptr) data_set_->data_sources_.push_back(this);
  Send(deActiveChanged);
}

bool TDataSource::ReadProperty(const AnsiString& name, const TDfmValue& value,
                               TPropertyReader& reader) {
  if (name == "DataSet") {
    reader.TypedReference<TDataSet>(value.AsIdentifier(), "a data set",
                                    [this](TDataSet* dataSet) { SetDataSet(dataSet); });
    return true;
  }
  return TComponent::ReadProperty(name, value, reader);
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Once ~TDataSet has run, data_set_ is already null and this no longer matches, so the list of a
  // destroyed data set is not touched.
  if (operation == opRemove && component == data_set_) SetDataSet(nullptr);
}

void TDataSource::Send(TDataEvent event) {
  for (TDataLink* link : std::vector<TDataLink*>(links_)) {
    if (event == deActiveChanged) {
      link->ActiveChanged();
    } else {
      link->DataSetScrolled();
    }
  }
}
