// Embossing a full register: the layout alone, and with the braille module's translation.
#include <benchmark/benchmark.h>

#include <string>

#include "contracts/settings.h"
#include "document/ckx_doc.h"
#include "model/transaction.h"
#include "platform/braille/louis_braille_translator.h"
#include "printing/embosser_text.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_value.h"

namespace {

class StillClock final : public kexa::Clock {
 public:
  std::int64_t UtcNow() const override { return 1704067200; }
  std::int64_t LocalBias() const override { return 0; }
};

const char* const kPayNames[] = {"Corner Grocer", "Payroll deposit from the city of Springfield",
                                 "Landlord", "Hardware Store", "Gas Station"};

kexa::TransactionList FullRegister(int count) {
  kexa::TransactionList list(static_cast<std::size_t>(count));
  kexa::Money balance = kexa::MoneyOf(1000);
  for (int i = 0; i < count; ++i) {
    kexa::Transaction& t = list[static_cast<std::size_t>(i)];
    t.amount = kexa::MoneyOf(i % 5 == 1 ? 2500 : -12.34 - i % 97);
    balance += t.amount;
    t.balance = balance;
    t.date = static_cast<kexa::DateValue>(kexa::SecondsOfDate(2024, 1, 1 + i / 40));
    t.payee = kPayNames[i % 5];
    t.item = i % 3 == 0 ? std::to_string(1000 + i) : "";
    t.memo = i % 4 == 0 ? "Monthly payment for the account" : "";
    t.SetCleared(i % 2 == 0);
  }
  return list;
}

void Emboss(benchmark::State& state, const kexa::BrailleTranslate& translate) {
  const StillClock clock;
  const kexa::Calendar calendar(clock, "%m/%d/%y");
  const kexa::TransactionList list = FullRegister(static_cast<int>(state.range(0)));
  const kexa::EmbosserPageGeometry geometry = kexa::EmbosserGeometry(kexa::Settings{});
  for (auto _ : state) {
    benchmark::DoNotOptimize(kexa::EmbosserText(list, geometry, calendar, translate));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EmbossLayoutOnly(benchmark::State& state) {
  Emboss(state, [](std::string_view text) { return std::string(text); });
}

void EmbossWithLiblouis(benchmark::State& state) {
  auto braille = kexa::LouisBrailleTranslator::Create(kexa::Settings{}.brailleTables);
  if (!braille) return state.SkipWithError("the braille tables are not installed");
  Emboss(state,
         [&braille](std::string_view text) { return braille->Translate(text).value_or(""); });
}

}  // namespace

BENCHMARK(EmbossLayoutOnly)->Arg(1000)->Arg(kexa::kListCapacity)->Unit(benchmark::kMillisecond);
BENCHMARK(EmbossWithLiblouis)->Arg(1000)->Arg(kexa::kListCapacity)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
