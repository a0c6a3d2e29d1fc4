#pragma once

#include <string>

#include "contracts/settings.h"
#include "document/ckx_doc.h"
#include "support/memory_files.h"
#include "support/recording_document_view.h"
#include "support/test_clock.h"
#include "support/test_services.h"
#include "values/calendar.h"
#include "values/date_format.h"
#include "values/date_value.h"

namespace kexa {

// An account document with a recording stand-in for its view, for tests of the document
// and its operations without the grids. Today is 12 March 2024.
struct DocumentFixture {
  DocumentFixture() { doc.SetView(&view); }

  static DateValue March(int day) { return static_cast<DateValue>(SecondsOfDate(2024, 3, day)); }

  // Appends a transaction to a list, dated that day of March 2024.
  Transaction& Add(ListKind list, int day, double amount, const std::string& payee = "") {
    Transaction t;
    t.date = March(day);
    t.amount = MoneyOf(amount);
    t.payee = payee;
    t.bank = list == kBankList ? 1 : 0;
    doc.List(list).push_back(t);
    return doc.List(list).back();
  }

  test::FixedClock clock{SecondsOfDate(2024, 3, 12)};
  Calendar calendar{clock, std::string(kDefaultDateFormat)};
  TestServices io;
  MemoryFiles files{MemoryFiles::Parents::Assumed};
  Settings settings;
  CKXDoc doc{DocumentContext{calendar, files, io.ui, io.services, settings}};
  RecordingDocumentView view;
};

}  // namespace kexa
