// A form-like owner with a connection and a query, as the forms hold them.
#pragma once

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "Store.h"
#include "platform/ads/AdsConnection.h"
#include "platform/ads/AdsErrors.h"
#include "platform/ads/AdsQuery.h"

namespace corvelle_test {

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    connection = new TAdsConnection(&form);
    connection->SetName("datapath");
    connection->SetConnectPath(folder.path().string());
    connection->SetAdsServerTypes({stADS_REMOTE, stADS_LOCAL});
    connection->SetLoginPrompt(true);
    query = MakeQuery("updtPrimary", kUpdatePrimary);
  }
  TAdsQuery* MakeQuery(const char* name, const std::string& sql) {
    auto* made = new TAdsQuery(&form);
    made->SetName(name);
    made->SetDatabaseName("datapath");
    made->SetSQL({sql});
    return made;
  }
  std::filesystem::path Store() const { return folder.path() / "tables.sqlite"; }

  // The message of the exception of type E that `run` raises.
  template <class E, class F>
  static std::string MessageOf(F run) {
    try {
      run();
    } catch (const E& error) {
      return error.Message();
    }
    return "(nothing raised)";
  }

  ScratchFolder folder;
  TComponent form{nullptr};
  TAdsConnection* connection;
  TAdsQuery* query;
};

}  // namespace corvelle_test
