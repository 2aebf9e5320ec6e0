/*
 * Checks how stored field values become text, and how a data set moves over its records and
 * reports that to its links. Fixed rows take the place of a database: opening copies them, so a
 * test changes the rows before it calls Open. Events reach the counting link through the data
 * source, and the link notes which record it finds current at that moment.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/vcl/DB.h"

namespace {

TFieldValue Text(const std::string& bytes) {
  TFieldValue value;
  value.kind = TFieldValue::Kind::Text;
  value.bytes = bytes;
  return value;
}

TFieldValue Integer(std::int64_t number) {
  TFieldValue value;
  value.kind = TFieldValue::Kind::Integer;
  value.integer = number;
  return value;
}

TFieldValue Real(double number) {
  TFieldValue value;
  value.kind = TFieldValue::Kind::Float;
  value.real = number;
  return value;
}

TEST(FieldText, ReadsStoredValuesByTheTextRule) {
  // The explicit length keeps the zero byte in the string; without it the literal would end at
  // "ab".
  TFieldValue blob = Text(std::string("ab\0", 3));
  blob.kind = TFieldValue::Kind::Blob;
  struct Case {
    TFieldValue value;
    const char* text;
  };
  // Text ends at the first zero byte and then loses its trailing blanks, in that order: "Blank ",
  // zero, "x" is cut to "Blank " and trimmed to "Blank". Leading and inner blanks, tabs and letter
  // case stay. Null reads as empty text, and whole floats show no decimal point.
  for (const Case& c : {
           Case{TFieldValue{}, ""},
           Case{Text(""), ""},
           Case{Text("    "), ""},
           Case{Text("C:\\MEDISOFT\\DATA\\TUTOR   "), "C:\\MEDISOFT\\DATA\\TUTOR"},
           Case{Text("  Front and  inner  "), "  Front and  inner"},
           Case{Text("Tab\t"), "Tab\t"},
           Case{Text(std::string("Cut\0 after", 10)), "Cut"},
           Case{Text(std::string("Blank \0x", 8)), "Blank"},
           Case{Text("lower Case \xC3\xA9  "), "lower Case \xC3\xA9"},
           Case{blob, "ab"},
           Case{Integer(0), "0"},
           Case{Integer(-42), "-42"},
           Case{Integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
           Case{Real(2.5), "2.5"},
           Case{Real(-0.1), "-0.1"},
           Case{Real(3), "3"},
           Case{Real(1e20), "100000000000000000000"},
           Case{Real(std::numeric_limits<double>::infinity()), "inf"},
       }) {
    EXPECT_EQ(FieldValueText(c.value), c.text) << "stored: " << c.value.bytes;
  }
}

// A data set over fixed records, counting what its data links hear.
class FixedDataSet : public TDataSet {
 public:
  using TDataSet::TDataSet;
  // Closes while this class is still whole; from the base destructor a virtual call would no
  // longer reach the overrides here.
  ~FixedDataSet() override { Close(); }
  std::vector<TFieldDef> defs{{"Dataset Name", ftString}, {"Data Path", ftString}};
  std::vector<TRecord> rows;
  int opened = 0;

 protected:
  void InternalOpen(std::vector<TFieldDef>& fields, std::vector<TRecord>& records) override {
    ++opened;
    fields = defs;
    records = rows;
  }
};

class CountingLink : public TDataLink {
 public:
  int activeChanges = 0;
  int scrolls = 0;
  std::vector<int> seen;  // the record number each event found current

 protected:
  void ActiveChanged() override {
    ++activeChanges;
    // The data set can be gone when this is called, which is noted as -1 to tell it from record
    // number 0.
    seen.push_back(DataSet() != nullptr ? DataSet()->RecNo() : -1);
  }
  void DataSetScrolled() override {
    ++scrolls;
    seen.push_back(DataSet()->RecNo());
  }
};

class DataSetTest : public ::testing::Test {
 protected:
  DataSetTest() {
    dataSet = new FixedDataSet(&form);
    dataSet->SetName("MWDBLIST");
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
      // The two trailing blanks let the tests see that reading a field as text trims them.
      dataSet->rows.push_back({Text(name), Text(std::string("C:\\") + name + "  ")});
    }
    source = new TDataSource(&form);
    source->SetDataSet(dataSet);
    link.SetDataSource(source);
    // Attaching the link may already have been reported, so what the tests count starts from here.
    link.activeChanges = 0;
    link.seen.clear();
  }
  // The form owns the data set and the source. Members are destroyed in reverse order, so the link
  // goes before the objects it refers to.
  TComponent form{nullptr};
  FixedDataSet* dataSet;
  TDataSource* source;
  CountingLink link;
};

TEST_F(DataSetTest, FieldsAreFoundWithoutRegardToCase) {
  dataSet->Open();
  EXPECT_EQ(dataSet->FieldByName("DATA PATH")->AsString(), "C:\\Alpha");
  EXPECT_EQ(dataSet->FieldByName("dataset name")->Index(), 0);
  // "Data" begins both field names, yet finds neither: the whole name has to match.
  EXPECT_EQ(dataSet->FindField("Data"), nullptr);
  try {
    dataSet->FieldByName("Practice");
    ADD_FAILURE();
  } catch (const EDatabaseError& error) {
    EXPECT_EQ(error.Message(), "MWDBLIST: Field 'Practice' not found");
  }
}

TEST_F(DataSetTest, RecordsAreWalkedFromTheFirst) {
  dataSet->Open();
  std::vector<std::string> names;
  for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
    names.push_back(dataSet->FieldByName("Dataset Name")->AsString());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  // Stepping past the end sets Eof but leaves the last record current.
  EXPECT_EQ(dataSet->RecNo(), 3);
  dataSet->SetRecNo(2);
  EXPECT_EQ(dataSet->Fields(0)->AsString(), "Beta");
  // A number beyond the last record is ignored, so record 2 stays current. Of the two Prior calls,
  // the first reaches record 1 and the second finds nothing before it, which sets Bof.
  dataSet->SetRecNo(7);
  EXPECT_EQ(dataSet->RecNo(), 2);
  dataSet->Prior();
  dataSet->Prior();
  EXPECT_TRUE(dataSet->Bof());
  EXPECT_EQ(dataSet->RecNo(), 1);
  EXPECT_EQ(dataSet->opened, 1);
}

TEST_F(DataSetTest, EmptyResultHasNoCurrentRecordAndReadsEmpty) {
  dataSet->rows.clear();
  dataSet->Open();
  EXPECT_TRUE(dataSet->Eof());
  EXPECT_EQ(dataSet->RecNo(), 0);
  EXPECT_EQ(dataSet->FieldByName("Data Path")->AsString(), "");
  EXPECT_TRUE(dataSet->FieldByName("Data Path")->IsNull());
  dataSet->Next();
  // With no records there is nowhere to move to, so neither call may count as a scroll.
  dataSet->SetRecNo(1);
  EXPECT_EQ(link.scrolls, 0);
}

TEST_F(DataSetTest, LinksHearOfOpeningScrollingAndClosing) {
  dataSet->Open();
  dataSet->SetRecNo(3);
  dataSet->SetRecNo(3);
  dataSet->First();
  dataSet->Close();
  EXPECT_EQ(link.activeChanges, 2);
  EXPECT_EQ(link.scrolls, 2);
  // Opening finds record 1, then come the moves to 3 and back to 1, and closing finds 0. Going to
  // record 3 while already there is not reported.
  EXPECT_EQ(link.seen, (std::vector<int>{1, 3, 1, 0}));
  EXPECT_FALSE(link.Active());
  EXPECT_EQ(dataSet->FindField("Data Path"), nullptr);
}

TEST_F(DataSetTest, LinksLetGoOfADestroyedDataSetOrSource) {
  dataSet->Open();
  // Deleting the data set directly also takes it off the form's list, so the form does not delete
  // it again later.
  delete dataSet;
  EXPECT_EQ(link.DataSet(), nullptr);
  EXPECT_FALSE(link.Active());
  delete source;
  EXPECT_EQ(link.DataSource(), nullptr);
}

}  // namespace
