#include <ostream>
#include <string>
#include <vector>

#include "app/command_id.h"
#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "operations/command_enabling.h"
#include "operations/post_due.h"
#include "view/main_frame_post.h"

namespace kexa {

namespace {

// The count the main window's status bar would show, on standard output.
class CountToOutput final : public MainFramePost {
 public:
  explicit CountToOutput(std::ostream& out) : out_(out) {}
  void PostRecurringPosted(int count) override {
    out_ << count << " recurring transactions were posted\n";
  }

 private:
  std::ostream& out_;
};

}  // namespace

int RunPostDueCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {"through"}, {}, 1, "Give one account file.");
  if (!line) return 1;
  DateValue through = line->calendar.Today();
  if (std::optional<std::string> text = line->arguments.Value("through")) {
    through = line->calendar.ParseDate(*text);
    if (through == 0) return CliFailure(context, "The date entered is invalid.");
  }
  CliAccount account(context, line->calendar, context.settings);
  if (!account.Open(line->Word(0))) return 1;
  if (!RegisterCommandEnabled(account.Doc(), CommandId::ProjectRecurring)) {
    return CliFailure(context, "No transaction of the register recurs.");
  }
  const int complaints = account.Ui().Complaints();
  CountToOutput frame(context.out);
  if (PostDue(account.Doc(), false, through, frame) == 0) {
    context.out << "Nothing was due.\n";
    return 0;
  }
  const bool saved = account.Save();
  return saved && account.Ui().Complaints() == complaints ? 0 : 1;
}

}  // namespace kexa
