#include "platform/ofx/libofx_reader.h"

#include <libofx/libofx.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "platform/ofx/ofx_text.h"
#include "values/date_value.h"
#include "values/utf8.h"

namespace kexa {

namespace {

// Beyond this an amount cannot be added to a balance exactly.
constexpr double kLargestAmount = 1e12;

void SilenceLibofx() {
  for (int* flag : {&ofx_PARSER_msg, &ofx_DEBUG_msg, &ofx_DEBUG1_msg, &ofx_DEBUG2_msg,
                    &ofx_DEBUG3_msg, &ofx_DEBUG4_msg, &ofx_DEBUG5_msg, &ofx_STATUS_msg,
                    &ofx_INFO_msg, &ofx_WARNING_msg, &ofx_ERROR_msg, &ofx_show_position}) {
    *flag = 0;
  }
}

// The text in a private file that removes itself.
class PrivateCopy {
 public:
  explicit PrivateCopy(const std::string& text) {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder && *folder ? folder : "/tmp") + "/kexa-ofx-XXXXXX";
    const int fd = mkstemp(path_.data());  // mode 0600
    if (fd < 0) {
      path_.clear();
      return;
    }
    ok_ = WriteAll(fd, text);
    ok_ = close(fd) == 0 && ok_;
  }
  ~PrivateCopy() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }

 private:
  static bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = write(fd, text.data(), text.size());
      if (written <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  std::string path_;
  bool ok_ = false;
};

// A text of a fixed-size field, to its end or its first NUL, without blanks at its ends.
// libofx cuts a long field at its array's size, which can split a character: what is
// not whole UTF-8 is left out.
std::string FieldText(const char* field, std::size_t size) {
  std::size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  std::string_view text(field, length);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string whole;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = NextCodePoint(text, i);
    if (code < 0xDC80 || code > 0xDCFF) AppendUtf8(whole, code);
  }
  return whole;
}

template <std::size_t N>
std::string FieldText(const char (&field)[N], int valid) {
  return valid ? FieldText(field, N) : std::string();
}

// libofx puts a date without a time at 11:59 local time: the local calendar date is the
// one in the file.
std::optional<DateValue> DateOf(std::time_t posted) {
  std::tm local{};
  if (localtime_r(&posted, &local) == nullptr) return std::nullopt;
  const std::int64_t seconds = SecondsOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  if (seconds <= 0 || seconds > kLastValidDate.Seconds()) return std::nullopt;
  return static_cast<DateValue>(seconds);
}

class Collector {
 public:
  static int OnAccount(const OfxAccountData data, void* self) {
    static_cast<Collector*>(self)->Account(data);
    return 0;
  }
  static int OnTransaction(const OfxTransactionData data, void* self) {
    static_cast<Collector*>(self)->Transaction(data);
    return 0;
  }

  bool SawAccount() const { return !byId_.empty(); }
  OfxStatements Result() && { return std::move(result_); }

 private:
  OfxStatement& StatementOf(const std::string& id) {
    auto [found, added] = byId_.try_emplace(id, result_.statements.size());
    if (added) result_.statements.push_back(OfxStatement{id, false, {}});
    return result_.statements[found->second];
  }

  void Account(const OfxAccountData& data) {
    OfxStatement& statement = StatementOf(FieldText(data.account_id, data.account_id_valid));
    // Named by its ACCTID, as the person knows it, rather than libofx's longer id.
    if (std::string number = FieldText(data.account_number, data.account_number_valid);
        !number.empty()) {
      statement.accountId = std::move(number);
    }
    statement.creditCard =
        data.account_type_valid && data.account_type == OfxAccountData::OFX_CREDITCARD;
  }

  void Transaction(const OfxTransactionData& data) {
    OfxStatement& statement = StatementOf(FieldText(data.account_id, data.account_id_valid));
    std::optional<DateValue> date;
    if (data.date_posted_valid) date = DateOf(data.date_posted);
    if (!date || !data.amount_valid || !std::isfinite(data.amount) ||
        std::fabs(data.amount) >= kLargestAmount) {
      ++result_.skipped;
      return;
    }
    statement.records.push_back(OfxRecord{*date, data.amount, FieldText(data.name, data.name_valid),
                                          FieldText(data.memo, data.memo_valid),
                                          FieldText(data.check_number, data.check_number_valid),
                                          FieldText(data.fi_id, data.fi_id_valid)});
  }

  OfxStatements result_;
  std::map<std::string, std::size_t> byId_;
};

// One part of the file through libofx into the collector; false when it could not run.
bool ReadPart(const std::string& text, Collector& collector) {
  PrivateCopy copy(text);
  if (!copy.Ok()) return false;
  LibofxContextPtr context = libofx_get_new_context();
  if (context == nullptr) return false;
  ofx_set_account_cb(context, &Collector::OnAccount, &collector);
  ofx_set_transaction_cb(context, &Collector::OnTransaction, &collector);
  libofx_proc_file(context, copy.Path().c_str(), AUTODETECT);
  libofx_free_context(context);
  return true;
}

}  // namespace

// libofx leaves some of what it allocates for a damaged file unfreed; it is not ours to
// free, so the leak checker is told to leave it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libofx.so\nleak:libosp.so\n"; }

std::optional<OfxStatements> LibofxReader::Read(std::string_view bytes) {
  std::optional<LibofxInput> input = LibofxInputText(bytes);
  if (!input) return std::nullopt;
  SilenceLibofx();
  Collector collector;
  for (const std::string& part : input->parts) {
    if (!ReadPart(part, collector)) return std::nullopt;
  }
  if (!collector.SawAccount()) return std::nullopt;
  OfxStatements result = std::move(collector).Result();
  result.skipped += input->skipped;
  return result;
}

}  // namespace kexa
