// The form-description reader: the input read into a form that publishes
// every field and handler the program's and the tests' forms use, so that
// the properties of every component class are reached.
//
// Stored IsConnected = True and Active = True are applied as the reader
// applies them, so an input may connect to any path it names. The prefix is
// an empty folder (drive and UNC paths lead nowhere) and, where the kernel
// allows, the process may write only to libFuzzer's own folders and that
// one; the login dialog is removed so that no input waits for a user.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "WriteSandbox.h"
#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsLogin.h"
#include "platform/ads/AdsQuery.h"
#include "platform/vcl/DB.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Program.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// The class the input's outer object names ("object Form1: TForm1"), so that
// every seed's root is accepted; the reader's own check is then not fuzzed,
// which its unit tests cover.
AnsiString OuterClassName(std::string_view text) {
  auto identifier = [&text](std::size_t& pos) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])) != 0) ++pos;
    std::size_t start = pos;
    while (pos < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[pos])) != 0 || text[pos] == '_')) {
      ++pos;
    }
    return AnsiString(text.substr(start, pos - start));
  };
  std::size_t pos = 0;
  identifier(pos);  // object
  AnsiString name = identifier(pos);
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])) != 0) ++pos;
  if (pos < text.size() && text[pos] == ':') return identifier(++pos);
  return name;
}

class TFuzzForm : public TForm {
 public:
  TFuzzForm(TComponent* owner, AnsiString className)
      : TForm(owner), class_name_(std::move(className)) {
    Publish("Label1", Label1);
    Publish("Label2", Label2);
    Publish("Button1", Button1);
    Publish("Button2", Button2);
    Publish("Panel1", Panel1);
    Publish("Inner", Inner);
    Publish("DBGrid1", DBGrid1);
    Publish("Timer1", Timer1);
    Publish("DataSource1", DataSource1);
    Publish("DataSourceMWDBLIST", DataSourceMWDBLIST);
    Publish("datapath", datapath);
    Publish("AdsConnectionRootDataPath", AdsConnectionRootDataPath);
    Publish("updtPrimary", updtPrimary);
    Publish("updtSecondary", updtSecondary);
    Publish("updtTertiary", updtTertiary);
    Publish("MWDBLIST", MWDBLIST);
    Publish("FormShow", &TFuzzForm::Handler);
    Publish("Button1Click", &TFuzzForm::Handler);
    Publish("Button2Click", &TFuzzForm::Handler);
    Publish("Timer1Timer", &TFuzzForm::Handler);
    Publish("DBGrid1DblClick", &TFuzzForm::Handler);
  }
  AnsiString ClassName() const override { return class_name_; }
  // As the program's forms are read: from the embedded descriptions.
  void Read(const AnsiString& text) {
    RegisterFormDescription("Fuzz.dfm", text.data(), text.size());
    ReadDescription("Fuzz.dfm");
  }

  void Handler(TObject*) {}

  TLabel *Label1 = nullptr, *Label2 = nullptr;
  TButton *Button1 = nullptr, *Button2 = nullptr;
  TPanel *Panel1 = nullptr, *Inner = nullptr;
  TDBGrid* DBGrid1 = nullptr;
  TTimer* Timer1 = nullptr;
  TDataSource *DataSource1 = nullptr, *DataSourceMWDBLIST = nullptr;
  TAdsConnection *datapath = nullptr, *AdsConnectionRootDataPath = nullptr;
  TAdsQuery *updtPrimary = nullptr, *updtSecondary = nullptr, *updtTertiary = nullptr,
            *MWDBLIST = nullptr;

 private:
  AnsiString class_name_;
};

}  // namespace

// Fontconfig's caches, which the toolkit's font database fills once and
// never frees, are still allocated when the process ends; the leak check
// after each input is not affected.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  char prefix[] = "/tmp/corvelle-fuzz-prefix-XXXXXX";
  if (mkdtemp(prefix) == nullptr) std::abort();
  setenv("WINEPREFIX", prefix, 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<std::filesystem::path> writable = corvelle_test::FuzzerOutputFolders(*argc, *argv);
  writable.emplace_back(prefix);
  if (!corvelle_test::ConfineWrites(writable)) {
#ifdef CORVELLE_REPLAY
    std::fprintf(stderr, "note: no Landlock; the saved inputs run with writes unconfined\n");
#else
    std::fprintf(stderr, "refusing to fuzz: the kernel cannot confine this process's writes\n");
    std::exit(1);
#endif
  }
  SetAdsLoginPrompt({});
  static int toolkitArgc = 1;
  static char* toolkitArgv[] = {(*argv)[0], nullptr};
  static TGuiSession session(toolkitArgc, toolkitArgv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AnsiString text(reinterpret_cast<const char*>(data), size);
  TFuzzForm form(nullptr, OuterClassName(text));
  try {
    form.Read(text);
  } catch (const Exception&) {
    // EReadError, or the failure of a stored connect: both are answers.
  }
  return 0;
}
