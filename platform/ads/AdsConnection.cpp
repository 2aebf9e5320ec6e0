/*
 * Owns the engine's connection and the list of queries that run through it. Being connected means
 * that engine_ is set: Open fills it, either on request or when a query first calls
 * EngineConnection, and disconnecting empties it after the queries have been closed. Properties
 * from a form description are stored as they arrive, and a streamed IsConnected takes effect in
 * Loaded.
 */
#include "platform/ads/AdsConnection.h"

#include <algorithm>

#include "platform/ads/AdsErrors.h"
#include "platform/ads/AdsLogin.h"
#include "platform/ads/AdsQuery.h"
#include "platform/engine/Engine.h"
#include "platform/vcl/FormReader.h"

namespace {

TRegisterComponentClass<TAdsConnection> registerConnection("TAdsConnection");

TAdsServerType ServerTypeNamed(const AnsiString& name) {
  if (name == "stADS_REMOTE") return stADS_REMOTE;
  if (name == "stADS_LOCAL") return stADS_LOCAL;
  if (name == "stADS_AIS") return stADS_AIS;
  throw EReadError("Invalid server type: " + name);
}

}  // namespace

TAdsConnection::TAdsConnection(TComponent* AOwner) : TComponent(AOwner) {}

TAdsConnection::~TAdsConnection() {
  // The queries close while the engine's connection still exists. They then drop their pointer to
  // this object, so a query destroyed later does not call Detach on a connection that is gone.
  CloseDataSets();
  for (TAdsQuery* query : queries_) query->ConnectionGone(*this);
  engine_.reset();
}

void TAdsConnection::SetConnectPath(const AnsiString& path) {
  if (IsConnected()) {
    throw AdsConnectionError(
        "The TAdsConnection.ConnectPath may not be changed when IsConnected is TRUE");
  }
  connect_path_ = path;
}

bool TAdsConnection::IsDictionaryConn() const {
  return engine::Connection::IsDictionaryPath(connect_path_);
}

void TAdsConnection::SetIsConnected(bool value) {
  if (value == IsConnected()) return;
  if (value) {
    Open();
    return;
  }
  CloseDataSets();
  // Moving the pointer out first makes IsConnected false even when Disconnect throws, and the
  // engine's object is freed on either path.
  std::unique_ptr<engine::Connection> ending = std::move(engine_);
  try {
    ending->Disconnect();
  } catch (const engine::Error& error) {
    throw AdsError(error.Code(), EngineFailure(error).Message());
  }
}

unsigned TAdsConnection::ServerTypeMask() const {
  // Each type adds its own bit, so local and internet together give 1 + 4 = 5; an empty set gives
  // 0.
  unsigned mask = 0;
  if (server_types_.count(stADS_LOCAL) != 0) mask |= engine::kLocalServer;
  if (server_types_.count(stADS_REMOTE) != 0) mask |= engine::kRemoteServer;
  if (server_types_.count(stADS_AIS) != 0) mask |= engine::kInternetServer;
  return mask;
}

engine::Connection& TAdsConnection::EngineConnection(TAdsQuery& query) {
  // Opening comes first, so a failed connect adds no query to the list. The search keeps a query
  // that runs many times from being listed twice.
  Open();
  if (std::find(queries_.begin(), queries_.end(), &query) == queries_.end()) {
    queries_.push_back(&query);
  }
  return *engine_;
}

void TAdsConnection::Detach(TAdsQuery& query) {
  queries_.erase(std::remove(queries_.begin(), queries_.end(), &query), queries_.end());
}

void TAdsConnection::Open() {
  if (IsConnected()) return;
  if (connect_path_.empty()) {
    throw AdsConnectionError("Must specify connection string before getting a server connection.");
  }
  // The prompt edits these copies, so what the user types serves this one connect and leaves the
  // stored user name and password unchanged.
  AnsiString user = username_;
  AnsiString password = password_;
  if (login_prompt_ && IsDictionaryConn() && AdsLoginPrompt()) {
    if (!AdsLoginPrompt()(Name(), user, password)) {
      throw EDatabaseError("Cannot connect to database '" + Name() + "'");
    }
  }
  try {
    engine_ = engine::Connection::Connect(connect_path_, ServerTypeMask(), user, password);
  } catch (const engine::Error& error) {
    throw EngineFailure(error);
  }
}

void TAdsConnection::CloseDataSets() {
  // The loop runs over a copy, so it stays valid should closing a query change queries_.
  for (TAdsQuery* query : std::vector<TAdsQuery*>(queries_)) {
    try {
      query->Close();
    } catch (const std::exception&) {
      // A data set that fails to close is closed all the same; the
      // disconnect goes on.
    }
  }
}

bool TAdsConnection::ReadProperty(const AnsiString& name, const TDfmValue& value,
                                  TPropertyReader& reader) {
  if (name == "ConnectPath") {
    SetConnectPath(value.AsString());
  } else if (name == "IsConnected") {
    // Only noted here, because the path, server types or login may follow later in the
    // description; Loaded does the connecting.
    streamed_connected_ = value.AsBoolean();
  } else if (name == "AdsServerTypes") {
    TAdsServerTypes types;
    // The new set is built apart, so an unknown name throws before server_types_ is touched.
    for (const AnsiString& item : value.AsSet()) types.insert(ServerTypeNamed(item));
    server_types_ = types;
  } else if (name == "LoginPrompt") {
    login_prompt_ = value.AsBoolean();
  } else if (name == "MiddleTierConnection") {
    middle_tier_ = value.AsBoolean();
  } else if (name == "StoredProcedureConnection") {
    stored_procedure_ = value.AsBoolean();
  } else if (name == "ReadOnly") {
    read_only_ = value.AsBoolean();
  } else if (name == "AliasName") {
    alias_name_ = value.AsString();
  } else if (name == "Username") {
    username_ = value.AsString();
  } else if (name == "Password") {
    password_ = value.AsString();
  } else {
    return IsDesignTimeProperty(*this, name) || TComponent::ReadProperty(name, value, reader);
  }
  return true;
}

void TAdsConnection::Loaded() {
  TComponent::Loaded();
  if (streamed_connected_) Connect();
}
