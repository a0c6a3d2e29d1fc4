#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace kexa {

// A CUPS server of the test's own: its configuration, spool and logs in a temporary
// folder, listening only on a unix socket there, with one backend, "capture:FOLDER",
// that copies each job byte for byte into FOLDER/job-ID. cupsd runs backends as root
// only when they are private to root, and needs root for that: Start says why it could
// not run, and the tests skip then.
class PrivateCupsd {
 public:
  PrivateCupsd() = default;
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;
  ~PrivateCupsd() {
    Stop();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // None when the server answers; else why it cannot run here.
  std::optional<std::string> Start() {
    if (geteuid() != 0) return "cupsd runs the capture backend only for root";
    for (const char* program : {kCupsd, kLpadmin}) {
      if (access(program, X_OK) != 0) return std::string(program) + " is not installed";
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kexa-cupsd-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return "no temporary folder";
    folder_ = pattern;
    Prepare();
    pid_ = fork();
    if (pid_ == 0) {
      execl(kCupsd, kCupsd, "-f", "-c", Path("cupsd.conf").c_str(), "-s",
            Path("cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (Admin("-p Probe -v capture:" + Jobs()) && Admin("-x Probe")) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "cupsd did not start: " + Log();
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::string Socket() const { return Path("cups.sock"); }
  std::string Jobs() const { return Path("jobs"); }
  // Runs lpadmin on this server with the arguments; true when it succeeded.
  bool Admin(const std::string& arguments) const {
    const std::string command = "CUPS_SERVER='" + Socket() + "' " + kLpadmin + " " + arguments +
                                " >>'" + Path("lpadmin.log") + "' 2>&1";
    return std::system(command.c_str()) == 0;
  }
  // A queue whose jobs land in Jobs().
  bool AddCaptureQueue(const std::string& name) const {
    return Admin("-p " + name + " -E -v capture:" + Jobs());
  }
  // The bytes of job id once the backend has written all of them, waiting up to ten
  // seconds for the job to finish.
  std::optional<std::string> JobBytes(int id) const {
    const std::string done = Jobs() + "/done-" + std::to_string(id);
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (std::filesystem::exists(done)) {
        std::ifstream in(Jobs() + "/job-" + std::to_string(id), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
  }
  std::string Log() const {
    std::ifstream in(Path("log/error_log"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static constexpr const char* kCupsd = "/usr/sbin/cupsd";
  static constexpr const char* kLpadmin = "/usr/sbin/lpadmin";

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name) << text;
  }

  void Prepare() const {
    namespace fs = std::filesystem;
    for (const char* sub :
         {"bin/backend", "bin/filter", "spool/tmp", "cache", "state", "log", "etc", "jobs"}) {
      fs::create_directories(folder_ / sub);
    }
    fs::create_directory_symlink("/usr/lib/cups/daemon", folder_ / "bin/daemon");
    Write("bin/backend/capture",
          "#!/bin/sh\n"
          "# Without arguments: what the backend offers. Else job-id user title copies\n"
          "# options [file]: the job's bytes go to the folder the device URI names.\n"
          "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
          "dir=${DEVICE_URI#capture:}\n"
          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$dir/job-$1\" || exit 1\n"
          "touch \"$dir/done-$1\"\n");
    fs::permissions(folder_ / "bin/backend/capture", fs::perms::owner_all);
    Write("cupsd.conf", "Listen " + Socket() +
                            "\nLogLevel warn\nBrowsing No\nDefaultAuthType None\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                            "  </Limit>\n</Policy>\n");
    Write("cups-files.conf", "ServerRoot " + Path("etc") + "\nServerBin " + Path("bin") +
                                 "\nDataDir /usr/share/cups\nRequestRoot " + Path("spool") +
                                 "\nTempDir " + Path("spool/tmp") + "\nCacheDir " + Path("cache") +
                                 "\nStateDir " + Path("state") + "\nErrorLog " +
                                 Path("log/error_log") + "\nAccessLog " + Path("log/access_log") +
                                 "\nPageLog " + Path("log/page_log") +
                                 "\nFileDevice No\nSandboxing Relaxed\nSystemGroup root\n");
  }

  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

}  // namespace kexa
