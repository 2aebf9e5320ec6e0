// The connection component: binds a connect path (a table folder or a data
// dictionary) to the engine, connecting itself on first use.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/vcl/Classes.h"

namespace engine {
class Connection;
}
class TAdsQuery;

enum TAdsServerType { stADS_REMOTE, stADS_LOCAL, stADS_AIS };
using TAdsServerTypes = std::set<TAdsServerType>;

class TAdsConnection : public TComponent {
 public:
  explicit TAdsConnection(TComponent* AOwner);
  // Disconnects when connected.
  ~TAdsConnection() override;
  AnsiString ClassName() const override { return "TAdsConnection"; }

  const AnsiString& ConnectPath() const { return connect_path_; }
  // AdsConnectionError "The TAdsConnection.ConnectPath may not be changed
  // when IsConnected is TRUE" while connected.
  void SetConnectPath(const AnsiString& path);
  // The connect path names a data dictionary (".ADD" in its upper-cased text).
  bool IsDictionaryConn() const;

  bool IsConnected() const { return engine_ != nullptr; }
  // True connects; False closes every data set that runs through the
  // connection, then disconnects. Either does nothing when already so.
  void SetIsConnected(bool value);
  void Connect() { SetIsConnected(true); }
  void Disconnect() { SetIsConnected(false); }

  const TAdsServerTypes& AdsServerTypes() const { return server_types_; }
  void SetAdsServerTypes(TAdsServerTypes types) { server_types_ = std::move(types); }
  // The mask the engine gets: local 1, remote 2, internet 4.
  unsigned ServerTypeMask() const;

  bool LoginPrompt() const { return login_prompt_; }
  void SetLoginPrompt(bool value) { login_prompt_ = value; }
  const AnsiString& Username() const { return username_; }
  void SetUsername(const AnsiString& value) { username_ = value; }
  const AnsiString& Password() const { return password_; }
  void SetPassword(const AnsiString& value) { password_ = value; }
  const AnsiString& AliasName() const { return alias_name_; }
  bool MiddleTierConnection() const { return middle_tier_; }
  bool StoredProcedureConnection() const { return stored_procedure_; }
  bool ReadOnly() const { return read_only_; }

  // The engine's connection, connecting first when not connected; `query`
  // is closed again when the connection disconnects.
  engine::Connection& EngineConnection(TAdsQuery& query);
  // `query` no longer runs through this connection.
  void Detach(TAdsQuery& query);

  bool ReadProperty(const AnsiString& name, const TDfmValue& value,
                    TPropertyReader& reader) override;
  void Loaded() override;

 private:
  void Open();
  void CloseDataSets();

  AnsiString connect_path_;
  AnsiString alias_name_;
  AnsiString username_;
  AnsiString password_;
  TAdsServerTypes server_types_;
  bool login_prompt_ = false;
  bool middle_tier_ = false;
  bool stored_procedure_ = false;
  bool read_only_ = false;
  bool streamed_connected_ = false;
  std::unique_ptr<engine::Connection> engine_;
  std::vector<TAdsQuery*> queries_;
};
