#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/pay_name_list.h"
#include "support/document_fixture.h"
#include "values/date_value.h"

namespace kexa {

inline DateValue Day(int year, int month, int day) {
  return static_cast<DateValue>(SecondsOfDate(year, month, day));
}

// The document fixture with account files in memory and a pay-name list, for the
// commands that move transactions through files. Dates are written %m/%d/%y.
class ImportDocument : public testing::Test, public DocumentFixture {
 protected:
  // An account file: the header with the next import date, then the records.
  static std::string Account(const std::string& nextImport, const std::string& records = "") {
    return "{\n#ver 1.1\n#StartBal 100.00\n#MinBal 0.00\n#NextImport " + nextImport + "\n}\n" +
           records;
  }
  static std::string Record(int bank, const std::string& date, const std::string& amount,
                            const std::string& payee, const std::string& more = "") {
    return "ZBT " + std::to_string(bank) + "\nD" + date + "\nT" + amount + "\nC \nP" + payee +
           "\n" + more + "^\n";
  }

  void Open(std::string accountText) {
    files.files["/a.kxf"] = std::move(accountText);
    ASSERT_TRUE(doc.OnOpenDocument("/a.kxf"));
    view.rowCount = doc.Count(kRegisterList);
  }

  // The payees of a list, in order.
  std::vector<std::string> Payees(ListKind list) const {
    std::vector<std::string> payees;
    for (const Transaction& t : doc.List(list)) payees.push_back(t.payee);
    return payees;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : io.ui.messageBoxes) texts.push_back(box.text);
    return texts;
  }

  PayNameList payNames;
};

}  // namespace kexa
