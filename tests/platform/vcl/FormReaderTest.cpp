/*
 * Feeds component descriptions as text to the reader and checks what it builds from them. The
 * reader creates registered classes under a root, hands properties to the components, stores the
 * created objects in published members, and ties names of handlers and other components to the
 * real ones. A recorder component keeps the parsed values, so that the syntax can be checked apart
 * from the controls' own behaviour. Members and handlers must be published before a description
 * that names them is read. Broken input has to end in a read error that gives file and line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>

#include "GuiTest.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// Keeps every property it is given, and a reference to another component.
class TRecorder : public TComponent {
 public:
  using TComponent::TComponent;
  AnsiString ClassName() const override { return "TRecorder"; }
  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override {
    // The base class has the first say, so properties it knows itself do not turn up among the
    // recorded values.
    if (TComponent::ReadProperty(name, value, reader)) return true;
    if (name == "Buddy") {
      // The component named may come later in the description, so the reader takes a callback and
      // delivers the pointer once it is known. The callback captures this recorder, which has to
      // live until then.
      reader.ComponentReference(value.AsIdentifier(), [this](TComponent* c) { buddy = c; });
    } else if (name == "OnPing") {
      onPing = reader.Method(value.AsIdentifier());
    } else if (name == "Unknown") {
      // Refusing a property makes the reader raise the "does not exist" error that one of the
      // broken cases expects.
      return false;
    } else {
      values[name] = value;
    }
    return true;
  }
  // Freezes whether the reference was already set at this moment, which a look at the pointer
  // after reading could not tell.
  void Loaded() override { loadedWithBuddy = buddy != nullptr; }

  std::map<AnsiString, TDfmValue> values;
  TComponent* buddy = nullptr;
  TNotifyEvent onPing;
  bool loadedWithBuddy = false;
};
// Descriptions give classes as text, so a class must be registered under its name before the
// reader can create it.
const TRegisterComponentClass<TRecorder> registerRecorder("TRecorder");

class TRoot : public TWinControl {
 public:
  explicit TRoot(TComponent* owner) : TWinControl(owner, MakeRoot()) {}
  AnsiString ClassName() const override { return "TRoot"; }
  static std::unique_ptr<TWidgetHandle> MakeRoot();
};

}  // namespace

// The root needs a widget; a panel's does.
#include "platform/vcl/qt/QtControl.h"
// Defined at global scope, which encloses the unnamed namespace of the class. That namespace is
// closed first so that the header's declarations do not end up inside it.
std::unique_ptr<TWidgetHandle> TRoot::MakeRoot() {
  return MakeHandle(new QWidget);
}

namespace {

class FormReaderTest : public corvelle_test::GuiTest {
 protected:
  // Reads into the same root on each call, so components from an earlier call in the same test are
  // still there.
  void Read(const AnsiString& text) { ReadComponentDescription(root, published, "Test.dfm", text); }

  TRoot root{nullptr};
  TPublishedMembers published;
  TRecorder* Rec1 = nullptr;
  TRecorder* Rec2 = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
  TTimer* Timer1 = nullptr;
  int pings = 0;

  // The pointers themselves are registered, and reading fills them in. Without this call a named
  // object such as Rec1 fails with "Field TRoot.Rec1 does not exist", so even tests of other
  // errors need it first.
  void PublishAll() {
    published.AddField("Rec1", Rec1);
    published.AddField("Rec2", Rec2);
    published.AddField("Panel1", Panel1);
    published.AddField("Label1", Label1);
    published.AddField("Timer1", Timer1);
    published.AddHandler("Ping", [this](TObject*) { ++pings; });
  }
};

TEST_F(FormReaderTest, ReadsEveryKindOfValue) {
  PublishAll();
  Read(
      "object Root: TRoot\n"
      "  object Rec1: TRecorder\n"
      "    Count = -42\n"
      "    Mask = $1F\n"
      "    Lowest = -$8000000000000000\n"
      "    Highest = $7FFFFFFFFFFFFFFF\n"
      "    Ratio = 1.5\n"
      "    Text = 'It''s'#13#10'two lines' +\n"
      "      ' joined'\n"
      "    Accent = 'caf'#233\n"
      "    Empty = ''\n"
      "    Kind = ttAdsADT\n"
      "    Servers = [stADS_REMOTE, stADS_LOCAL]\n"
      "    None = []\n"
      "    SQL.Strings = (\n"
      "      'Select *'\n"
      "      'From MWDBLIST')\n"
      "    Data = {\n"
      "      0A0B\n"
      "      FF}\n"
      "    NoParams = <>\n"
      "    Params = <\n"
      "      item\n"
      "        Name = 'Chart'\n"
      "        Size = 8\n"
      "      end\n"
      "      item\n"
      "      end>\n"
      "  end\n"
      "end\n");
  const auto& v = Rec1->values;
  EXPECT_EQ(v.at("Count").AsInteger(), -42);
  EXPECT_EQ(v.at("Mask").AsInteger(), 31);
  // The magnitude, 2 to the power 63, is one more than the highest signed value, so this number is
  // valid only together with its minus sign.
  EXPECT_EQ(v.at("Lowest").AsInteger(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(v.at("Highest").AsInteger(), std::numeric_limits<std::int64_t>::max());
  EXPECT_DOUBLE_EQ(v.at("Ratio").AsFloat(), 1.5);
  // A doubled quote stands for one quote, #13#10 for carriage return and line feed, and the plus
  // sign carries the string on to the next line.
  EXPECT_EQ(v.at("Text").AsString(), "It's\r\ntwo lines joined");
  // Character 233 is U+00E9 and is stored as UTF-8, so one character in the description becomes
  // the two bytes C3 A9.
  EXPECT_EQ(v.at("Accent").AsString(), "caf\xC3\xA9");
  EXPECT_EQ(v.at("Empty").AsString(), "");
  EXPECT_EQ(v.at("Kind").AsIdentifier(), "ttAdsADT");
  EXPECT_EQ(v.at("Servers").AsSet(), (std::vector<AnsiString>{"stADS_REMOTE", "stADS_LOCAL"}));
  EXPECT_TRUE(v.at("None").AsSet().empty());
  EXPECT_EQ(v.at("SQL.Strings").AsStringList(),
            (std::vector<AnsiString>{"Select *", "From MWDBLIST"}));
  // Hex digits become raw bytes, and the line break between them adds none: 0A0B and FF give three
  // bytes.
  EXPECT_EQ(v.at("Data").text, AnsiString("\x0A\x0B\xFF", 3));
  EXPECT_TRUE(v.at("NoParams").AsCollection().empty());
  const auto& params = v.at("Params").AsCollection();
  ASSERT_EQ(params.size(), 2u);
  ASSERT_EQ(params[0].size(), 2u);
  EXPECT_EQ(params[0][0].first, "Name");
  EXPECT_EQ(params[0][0].second.AsString(), "Chart");
  EXPECT_EQ(params[0][1].second.AsInteger(), 8);
  // An item without properties still counts as an item.
  EXPECT_TRUE(params[1].empty());
  EXPECT_EQ(root.Name(), "Root");
}

TEST_F(FormReaderTest, CreatesInFileOrderAndBindsByName) {
  PublishAll();
  Read(
      "object Root: TRoot\n"
      "  object Rec1: TRecorder\n"
      "    Buddy = Rec2\n"
      "    OnPing = Ping\n"
      "  end\n"
      "  object Panel1: TPanel\n"
      "    object Label1: TLabel\n"
      "      Caption = 'inside'\n"
      "      Font.Height = -13\n"
      "    end\n"
      "  end\n"
      "  object Timer1: TTimer\n"
      "    Left = 8\n"
      "    Top = 16\n"
      "  end\n"
      "  object Rec2: TRecorder\n"
      "  end\n"
      "end\n");
  ASSERT_EQ(root.ComponentCount(), 5);
  std::vector<AnsiString> order;
  for (int i = 0; i < root.ComponentCount(); ++i) order.push_back(root.Components(i)->Name());
  // The label sits inside the panel but is owned by the root, so it appears in the root's list
  // right after the panel, in the order of the text.
  EXPECT_EQ(order, (std::vector<AnsiString>{"Rec1", "Panel1", "Label1", "Timer1", "Rec2"}));
  ASSERT_NE(Label1, nullptr);
  EXPECT_EQ(Label1->Parent(), Panel1);
  EXPECT_EQ(Label1->Owner(), &root);
  EXPECT_EQ(Label1->Caption(), "inside");
  EXPECT_EQ(Label1->Font().Height(), -13);
  // Setting one part of the font is enough to detach the label from its parent's font.
  EXPECT_FALSE(Label1->ParentFont());
  EXPECT_EQ(Rec1->buddy, Rec2);  // a reference forward
  // Loaded runs after references are tied up, even those to components created later.
  EXPECT_TRUE(Rec1->loadedWithBuddy);
  Rec1->onPing(nullptr);
  EXPECT_EQ(pings, 1);
}

// Nesting is read by recursion: past a fixed depth it is an error, not a
// stack overflow.
TEST_F(FormReaderTest, RefusesDeepNesting) {
  // Builds that many panels, each inside the one before, under a root. They have no names, so no
  // published fields are needed.
  auto objects = [](int depth) {
    AnsiString text = "object Root: TRoot\n";
    for (int i = 0; i < depth; ++i) text += "object TPanel\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text + "end\n";
  };
  Read(objects(31));
  EXPECT_EQ(root.ComponentCount(), 31);
  try {
    Read(objects(32));
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Test.dfm(33): Objects nested too deeply");
  }

  // Rec1 is a named object, so it has to be published for the reader to get as far as its
  // collections.
  PublishAll();
  AnsiString collections = "object Root: TRoot\n  object Rec1: TRecorder\n    Params =";
  for (int i = 0; i < 40; ++i) collections += " <item A =";
  try {
    Read(collections + " 1\n");
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Test.dfm(3): Collections nested too deeply");
  }
}

struct BrokenCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* what;
  const char* text;
  const char* message;
};

// Each case runs as a test of its own with a fresh root, so nothing left by one failed read
// reaches the next.
class FormReaderErrorTest : public FormReaderTest,
                            public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(FormReaderErrorTest, NamesFileAndLine) {
  PublishAll();
  try {
    Read(GetParam().text);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormReaderErrorTest,
    ::testing::Values(
        BrokenCase{"UnknownClass", "object Root: TRoot\n  object Rec1: TNothing\n  end\nend\n",
                   "Test.dfm(2): Class TNothing not found"},
        BrokenCase{"UnknownProperty",
                   "object Root: TRoot\n  object Rec1: TRecorder\n    Unknown = 1\n  end\nend\n",
                   "Test.dfm(3): Error reading Rec1.Unknown: Property Unknown does not exist"},
        BrokenCase{"UnknownHandler",
                   "object Root: TRoot\n  object Rec1: TRecorder\n    OnPing = Pong\n  end\nend\n",
                   "Test.dfm(3): Error reading Rec1.OnPing: Method Pong not found in TRoot"},
        BrokenCase{"UnknownField", "object Root: TRoot\n  object Rec9: TRecorder\n  end\nend\n",
                   "Test.dfm(2): Field TRoot.Rec9 does not exist"},
        BrokenCase{"FieldOfOtherClass", "object Root: TRoot\n  object Rec1: TTimer\n  end\nend\n",
                   "Test.dfm(2): Field TRoot.Rec1 is not of class TTimer"},
        BrokenCase{"MissingReference",
                   "object Root: TRoot\n  object Rec1: TRecorder\n\n    Buddy = Rec7\n  end\nend\n",
                   "Test.dfm(4): Error reading Rec1.Buddy: Component Rec7 not found"},
        BrokenCase{"WrongValueKind",
                   "object Root: TRoot\n  object Label1: TLabel\n    Caption = 12\n  end\nend\n",
                   "Test.dfm(3): Error reading Label1.Caption: Invalid property value: string "
                   "expected"},
        BrokenCase{"NonVisualInsideControl",
                   "object Root: TRoot\n  object Panel1: TPanel\n    object Timer1: TTimer\n"
                   "    end\n  end\nend\n",
                   "Test.dfm(3): TTimer 'Timer1' cannot be placed inside 'Panel1'"},
        BrokenCase{"UnterminatedString",
                   "object Root: TRoot\n  object Label1: TLabel\n    Caption = 'open\n  end\nend\n",
                   "Test.dfm(3): Unterminated string"},
        BrokenCase{"IntegerOutOfRange",
                   "object Root: TRoot\n  object Rec1: TRecorder\n    Count = 9223372036854775808\n"
                   "  end\nend\n",
                   "Test.dfm(3): Number out of range"},
        BrokenCase{"HexOutOfRange",
                   "object Root: TRoot\n  object Rec1: TRecorder\n    Mask = -$8000000000000001\n"
                   "  end\nend\n",
                   "Test.dfm(3): Number out of range"},
        BrokenCase{"HexTooLong",
                   "object Root: TRoot\n  object Rec1: TRecorder\n    Mask = $10000000000000000\n"
                   "  end\nend\n",
                   "Test.dfm(3): Number out of range"},
        BrokenCase{"FloatOutOfRange",
                   "object Root: TRoot\n  object Rec1: TRecorder\n    Ratio = 1e999\n  end\nend\n",
                   "Test.dfm(3): Number out of range"},
        BrokenCase{"MissingEnd", "object Root: TRoot\n  object Rec1: TRecorder\n  end\n",
                   "Test.dfm(4): end expected"},
        BrokenCase{"OtherRootClass", "object Root: TOther\nend\n",
                   "Test.dfm(1): Class TOther does not match TRoot"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
