#include "interchange/interchange_commands.h"

#include <gtest/gtest.h>

#include <array>

#include "contracts/command_id.h"
#include "interchange/import_document.h"

namespace kexa {
namespace {

class InterchangeCommandsTest : public ImportDocument {};

TEST_F(InterchangeCommandsTest, BankImportAndExportsWaitForARegisterTransaction) {
  using C = CommandId;
  const std::array needRegister{C::ImportBankQif, C::ImportBankCsv, C::ExportQif, C::ExportCsv};
  for (C command : needRegister) {
    EXPECT_FALSE(InterchangeCommandEnabled(doc, command));
    EXPECT_TRUE(OnInterchangeCommand(doc, command, payNames));
  }
  EXPECT_TRUE(io.ui.fileDialogs.empty());
  for (C command :
       {C::ImportRegisterQif, C::ImportRegisterCsv, C::CategorySummary, C::CreditDebitSummary}) {
    EXPECT_TRUE(InterchangeCommandEnabled(doc, command));
  }

  Add(kRegisterList, 1, -5.0, "Shop");
  for (C command : needRegister) {
    EXPECT_TRUE(InterchangeCommandEnabled(doc, command));
  }
  io.ui.saveChoices.push_back("/out.csv");
  EXPECT_TRUE(OnInterchangeCommand(doc, C::ExportCsv, payNames));
  EXPECT_EQ(io.ui.fileDialogs.at(0).title, "Export CSV File");
  EXPECT_FALSE(OnInterchangeCommand(doc, C::Properties, payNames));
}

}  // namespace
}  // namespace kexa
