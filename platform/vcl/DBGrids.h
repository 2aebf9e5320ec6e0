// The data-aware grid: the records of a data set in rows, its fields in
// columns, the current record marked.
#pragma once

#include <memory>
#include <set>

#include "platform/vcl/Controls.h"
#include "platform/vcl/DB.h"

enum TDBGridOption {
  dgEditing,
  dgAlwaysShowEditor,
  dgTitles,
  dgIndicator,
  dgColumnResize,
  dgColLines,
  dgRowLines,
  dgTabs,
  dgRowSelect,
  dgAlwaysShowSelection,
  dgConfirmDelete,
  dgCancelOnExit,
  dgMultiSelect
};
using TDBGridOptions = std::set<TDBGridOption>;

// Shows every record that the data set fetched when it opened, one column per
// field in field order, titled with the field names. Cells are never edited.
// The grid's current row is the data set's current record both ways: moving
// the record moves the grid, and a left-button press on a row or its
// indicator cell, or an arrow key, moves the record.
class TDBGrid : public TWinControl {
 public:
  explicit TDBGrid(TComponent* AOwner);
  ~TDBGrid() override;
  AnsiString ClassName() const override { return "TDBGrid"; }

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* dataSource);

  // Kept as set; the grid never edits, whatever it says.
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }

  // Titles, Indicator, ColLines/RowLines (grid lines) and ColumnResize shape
  // the grid; the other options are kept.
  const TDBGridOptions& Options() const { return options_; }
  void SetOptions(const TDBGridOptions& options);

  TFont& TitleFont() { return title_font_; }
  const TFont& TitleFont() const { return title_font_; }

  // A left-button double click anywhere in the grid: a row, the indicator
  // column, the title row or the empty space below the rows.
  TNotifyEvent OnDblClick;

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;

 protected:
  void FontChanged() override;
  void ColorChanged() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool read_only_ = false;
  TDBGridOptions options_;
  TFont title_font_;
};
