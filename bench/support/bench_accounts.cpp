#include "support/bench_accounts.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "model/account_file.h"
#include "values/date_value.h"

namespace kexa {

namespace {

constexpr std::array<std::string_view, 24> kPayees{"Green Valley Grocery",
                                                   "City Water Department",
                                                   "Northside Pharmacy",
                                                   "Main Street Hardware",
                                                   "Evergreen Apartments",
                                                   "Riverside Electric Cooperative",
                                                   "Corner Gas Station",
                                                   "Blue Sky Internet",
                                                   "Dr. Maria Gonzales",
                                                   "Paycheck - Harbor Tools",
                                                   "Sunrise Bakery",
                                                   "County Tax Collector",
                                                   "Lakeside Insurance Group",
                                                   "Family Dental Care",
                                                   "Bookworm Books & Coffee",
                                                   "Metro Transit Pass",
                                                   "Hometown Credit Union",
                                                   "Pine Hill Veterinary Clinic",
                                                   "Garden Center",
                                                   "Cell Phone Company",
                                                   "Library Fines",
                                                   "Café Amélie",
                                                   "Transfer to Savings",
                                                   "Interest"};

struct CategoryPair {
  std::string_view category;
  std::string_view subcategory;
};

constexpr std::array<CategoryPair, 12> kCategories{{{"Food", "Groceries"},
                                                    {"Food", "Restaurants"},
                                                    {"Utilities", "Water"},
                                                    {"Utilities", "Electric"},
                                                    {"Housing", "Rent"},
                                                    {"Medical", "Pharmacy"},
                                                    {"Auto", "Fuel"},
                                                    {"Income", "Salary"},
                                                    {"Taxes", "Property"},
                                                    {"Insurance", ""},
                                                    {"Entertainment", "Books"},
                                                    {"Gifts", ""}}};

constexpr std::array<std::string_view, 6> kMemos{
    "",
    "",
    "monthly bill",
    "reimbursable - keep receipt",
    "birthday present for Sam",
    "paid at the counter with a check, receipt in the blue folder"};

constexpr std::array<std::string_view, 5> kOtherItems{"ATM", "DEP", "EFT", "", "TXFR"};

// A fixed sequence of numbers, so that every run makes the same account.
class Sequence {
 public:
  std::uint32_t Next(std::uint32_t below) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33) % below;
  }

 private:
  std::uint64_t state_ = 20040105;
};

template <class Array>
const auto& Pick(Sequence& sequence, const Array& values) {
  return values[sequence.Next(static_cast<std::uint32_t>(values.size()))];
}

Money Cents(Sequence& sequence, std::uint32_t most) {
  return MoneyOf(static_cast<double>(sequence.Next(most * 100) + 1) / 100.0);
}

void AddSplits(Transaction& transaction, Sequence& sequence) {
  std::uint32_t parts = 2 + sequence.Next(3);
  Money share = MoneyOf(AmountOf(transaction.amount) / parts);
  for (std::uint32_t i = 0; i < parts; ++i) {
    const CategoryPair& pair = Pick(sequence, kCategories);
    transaction.AddSplitItem(SplitItem{std::string(Pick(sequence, kMemos)), share,
                                       std::string(pair.category), std::string(pair.subcategory)});
  }
}

void MakeRecurring(Transaction& transaction, Sequence& sequence) {
  transaction.SetRecurType(static_cast<std::int32_t>(1 + sequence.Next(9)));
  transaction.prefDay = static_cast<std::int16_t>(1 + sequence.Next(14));
  transaction.prefDay2 = static_cast<std::int16_t>(15 + sequence.Next(16));
  transaction.prePost = static_cast<std::int16_t>(sequence.Next(8));
  transaction.xDays = static_cast<std::int16_t>(7 + sequence.Next(60));
  transaction.actualDay = transaction.date;
}

Transaction MakeTransaction(std::size_t index, std::size_t count, Sequence& sequence,
                            std::int32_t& checkNumber) {
  Transaction transaction;
  transaction.date = static_cast<DateValue>(SecondsOfDate(2000, 1, 1) +
                                            static_cast<std::int64_t>(index / 5) * kSecondsPerDay);
  transaction.payee = Pick(sequence, kPayees);
  bool deposit = sequence.Next(8) == 0;
  transaction.amount = deposit ? Cents(sequence, 2500) : -Cents(sequence, 400);
  transaction.item = sequence.Next(3) == 0 ? std::string(Pick(sequence, kOtherItems))
                                           : std::to_string(checkNumber++);
  transaction.memo = Pick(sequence, kMemos);
  const CategoryPair& pair = Pick(sequence, kCategories);
  transaction.category = pair.category;
  transaction.subcategory = pair.subcategory;
  transaction.SetCleared(index + count / 10 < count);
  if (index % 16 == 7) AddSplits(transaction, sequence);
  if (index % 25 == 3) MakeRecurring(transaction, sequence);
  transaction.bank = index >= count - count / 20 ? 1 : 0;
  return transaction;
}

}  // namespace

std::vector<Transaction> MakeBenchTransactions(std::size_t count) {
  std::vector<Transaction> transactions;
  transactions.reserve(count);
  Sequence sequence;
  std::int32_t checkNumber = 1001;
  for (std::size_t i = 0; i < count; ++i) {
    transactions.push_back(MakeTransaction(i, count, sequence, checkNumber));
  }
  return transactions;
}

std::string MakeBenchAccountText(std::size_t count, const Calendar& calendar) {
  return MakeBenchAccountText(MakeBenchTransactions(count), calendar);
}

std::string MakeBenchAccountText(std::vector<Transaction> transactions, const Calendar& calendar) {
  AccountFile file(calendar);
  file.header.Version = 65537;
  file.header.StartBal = 1500.00_money;
  file.header.MinBal = 100.00_money;
  file.header.AccNum = "0042-778812";
  file.header.Inst = "Hometown Credit Union";
  file.header.Comments = "Household checking";
  file.transactions = std::move(transactions);
  return file.SaveText();
}

}  // namespace kexa
