/*
 * Builds components from hand-made property lists, the way a form description is read, and checks
 * what they hold and do afterwards. Small helpers make the typed values; Read creates a component
 * by its class name, hands it each value in turn and then tells it that loading is over. A
 * reference to another component is looked up at once by name, so the component it names must have
 * been read earlier into the same owner.
 */
#include "AdsFixture.h"
#include "platform/vcl/DB.h"

using namespace corvelle_test;

namespace {

TDfmValue Text(const char* text) {
  TDfmValue value;
  value.kind = TDfmValue::Kind::String;
  value.text = text;
  return value;
}

TDfmValue Ident(const char* text) {
  TDfmValue value;
  value.kind = TDfmValue::Kind::Identifier;
  value.text = text;
  return value;
}

// Sets no kind, so the value counts as a number only through the kind a new TDfmValue starts with.
TDfmValue Number(int number) {
  TDfmValue value;
  value.integer = number;
  return value;
}

TDfmValue List(TDfmValue::Kind kind, std::vector<AnsiString> items) {
  TDfmValue value;
  value.kind = kind;
  value.items = std::move(items);
  return value;
}

// Resolves references at once against the components of one owner.
class Reader : public TPropertyReader {
 public:
  explicit Reader(TComponent& form) : form_(form) {}
  // None of the property lists here names an event handler, so being asked for one is an error.
  TNotifyEvent Method(const AnsiString& name) override { throw EReadError("no handler " + name); }
  void ComponentReference(const AnsiString& name,
                          std::function<void(TComponent*)> assign) override {
    assign(form_.FindComponent(name));
  }

 private:
  TComponent& form_;
};

// Reads a component's properties as the form-description reader does.
template <class T>
T* Read(TComponent& form, const char* className,
        const std::vector<std::pair<const char*, TDfmValue>>& properties) {
  Reader reader(form);
  // The cast is unchecked: T has to be the class that className names. The form owns the new
  // component, so the returned pointer is good only while the form lives.
  auto* component = static_cast<T*>(FindComponentClass(className)(&form));
  for (const auto& [name, value] : properties) {
    // ReadProperty answers false for a name it does not know, which would mean a stored property
    // is being dropped.
    EXPECT_TRUE(component->ReadProperty(name, value, reader)) << name;
  }
  // Has to come after the last property, since a query stored as active can open only when its SQL
  // and database name are in.
  component->Loaded();
  return component;
}

TEST_F(AdsTest, StoredPropertiesOfTheFormsAreRead) {
  RunSql(Store(), kClaimTableSql);
  // A separate owner, so names are resolved among these components and not on the fixture's form.
  TComponent chooser(nullptr);
  auto* root = Read<TAdsConnection>(
      chooser, "TAdsConnection",
      {{"Name", Text("AdsConnectionRootDataPath")},
       {"IsConnected", Ident("False")},
       {"AdsServerTypes", List(TDfmValue::Kind::Set, {"stADS_REMOTE", "stADS_LOCAL"})},
       {"LoginPrompt", Ident("True")},
       {"MiddleTierConnection", Ident("False")},
       {"StoredProcedureConnection", Ident("False")},
       {"ReadOnly", Ident("False")},
       {"Left", Number(8)},
       {"Top", Number(40)}});
  // One bit for each of the two server types: 1 + 2 = 3.
  EXPECT_EQ(root->ServerTypeMask(), 3u);
  EXPECT_TRUE(root->LoginPrompt());
  EXPECT_FALSE(root->IsConnected());
  // The list above holds no path, so it is set before the query opens and connects.
  root->SetConnectPath(folder.path().string());

  auto* list = Read<TAdsQuery>(
      chooser, "TAdsQuery",
      {{"Name", Text("MWDBLIST")},
       {"DatabaseName", Text("AdsConnectionRootDataPath")},
       {"SQL.Strings", List(TDfmValue::Kind::StringList,
                            {"Select *", "From MWCLA", "Order By MWCLA.\"Claim Number\""})},
       {"ReadAllColumns", Ident("False")},
       {"StoreActive", Ident("True")},
       {"Version", Text("6.2 (ACE 6.20)")},
       {"Left", Number(8)},
       {"Top", Number(8)}});
  // StoreActive alone must not open the query; only Active does.
  EXPECT_FALSE(list->Active());

  auto* source =
      Read<TDataSource>(chooser, "TDataSource",
                        {{"Name", Text("DataSourceMWDBLIST")}, {"DataSet", Ident("MWDBLIST")}});
  EXPECT_EQ(source->DataSet(), list);

  list->Open();
  EXPECT_EQ(list->FieldByName("Chart Number")->AsString(), "AAA");
  Reader reader(chooser);
  // An unknown name gives false, while a known name with an unfit value throws.
  EXPECT_FALSE(list->ReadProperty("Colour", Number(1), reader));
  // The stored version is only informational, but it must be a text.
  EXPECT_THROW(list->ReadProperty("Version", Number(6), reader), EReadError);
  EXPECT_THROW(
      root->ReadProperty("AdsServerTypes", List(TDfmValue::Kind::Set, {"stNowhere"}), reader),
      EReadError);
}

TEST_F(AdsTest, ActiveStoredTrueOpensOnceTheDescriptionIsRead) {
  RunSql(Store(), kClaimTableSql);
  // Read into the fixture's own form, where the name datapath finds the fixture's connection.
  auto* list =
      Read<TAdsQuery>(form, "TAdsQuery",
                      {{"Name", Text("list")},
                       {"DatabaseName", Text("datapath")},
                       {"SQL.Strings", List(TDfmValue::Kind::StringList, {"Select * From MWCLA"})},
                       {"Active", Ident("True")}});
  EXPECT_TRUE(list->Active());
  EXPECT_EQ(list->RecordCount(), 3);
}

}  // namespace
