#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace kexa {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTransactions = 30000;
constexpr int kKills = 40;

std::string LargeAccount() {
  std::string text = "{\r\n#ver 1.1\r\n#StartBal 1000.00\r\n#MinBal 0.00\r\n}\r\n";
  for (int i = 0; i < kTransactions; ++i) {
    const int month = i / 2500 + 1;
    const int day = i % 28 + 1;
    text += "ZBT 0\r\nD" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "/" +
            (day < 10 ? "0" : "") + std::to_string(day) + "/23\r\nT-" +
            std::to_string(i % 500 + 1) + ".25\r\nC \r\nPPayee " + std::to_string(i % 97) +
            "\r\nN" + std::to_string(1000 + i) + "\r\nLFood\r\n^\r\n";
  }
  return text;
}

// kexa-cli adding one transaction to the account, started without a shell so that the
// kill reaches it.
class AddProcess {
 public:
  AddProcess(const fs::path& home, const fs::path& account) {
    std::vector<std::string> words = {KEXA_CLI_PATH, "add",    account.string(),
                                      "--amount",    "-9.99",  "--payee",
                                      "Late entry",  "--date", "12/31/23"};
    std::vector<std::string> variables = {
        "HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_CONFIG_HOME=" + (home / "config").string(), "LC_ALL=C"};
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, KEXA_CLI_PATH, &actions, nullptr, argv.data(), envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
  }

  bool Started() const { return pid_ > 0; }
  void Kill() const { ::kill(pid_, SIGKILL); }
  // The exit status; -1 when it was killed.
  int Wait() const {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
};

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Killed at any moment of a save, kexa-cli leaves the old account or the new one, byte
// for byte; the next save takes over and leaves nothing but the account in its folder.
TEST(SaveFaultInjectionTest, AKillAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  TempFolder temp("fault-injection");
  const fs::path accounts = temp.Path() / "accounts";
  fs::create_directories(accounts);
  const fs::path account = accounts / "large.kxf";
  const std::string oldText = LargeAccount();

  WriteFile(account, oldText);
  const Clock::time_point start = Clock::now();
  AddProcess whole(temp.Path(), account);
  ASSERT_TRUE(whole.Started());
  ASSERT_EQ(whole.Wait(), 0);
  const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  const std::string newText = ReadWholeFile(account.string());
  ASSERT_NE(newText, oldText);

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long> moment(0, duration.count() * 11 / 10);
  int oldLeft = 0;
  int cutWhileWriting = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    WriteFile(account, oldText);
    AddProcess cut(temp.Path(), account);
    ASSERT_TRUE(cut.Started());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    cut.Kill();
    cut.Wait();
    const std::string left = ReadWholeFile(account.string());
    ASSERT_TRUE(left == oldText || left == newText)
        << "kill " << kill << " left " << left.size() << " bytes";
    oldLeft += left == oldText ? 1 : 0;
    for (const std::string& name : Entries(accounts)) {
      cutWhileWriting += name.find(".kexa-") != std::string::npos ? 1 : 0;
    }

    AddProcess next(temp.Path(), account);
    ASSERT_EQ(next.Wait(), 0);
    EXPECT_EQ(Entries(accounts), std::set<std::string>{"large.kxf"}) << "after kill " << kill;
  }
  std::cout << kKills << " kills within " << duration.count() << " us: " << oldLeft
            << " left the old file, " << kKills - oldLeft << " the new one; " << cutWhileWriting
            << " cut a temporary file off\n";
}

}  // namespace
}  // namespace kexa
