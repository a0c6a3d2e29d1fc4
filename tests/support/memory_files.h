#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/file_copier.h"
#include "contracts/folders.h"
#include "model/file_system.h"
#include "values/case_fold.h"

namespace kexa {

// Files and folders in memory. A path can be made unreadable, a file or folder can be
// made impossible to write, create or remove, and every call is counted. A failed write leaves the
// file as it was. With Parents::Assumed a file or folder can be made at any path, as if
// every folder above it were there.
class MemoryFiles final : public FileSystem, public Folders, public FileCopier {
 public:
  enum class Parents { Needed, Assumed };

  explicit MemoryFiles(Parents parents = Parents::Needed) : parents_(parents) {}

  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  std::set<std::string> unreadable;  // files that exist but cannot be read
  std::set<std::string> refused;     // paths that cannot be written, created or removed
  std::set<std::string> locked;      // paths whose writer lock is held
  int calls = 0;

  // A file with its folder and every folder above it.
  void AddFile(const std::string& path, std::string text) {
    AddFolder(Parent(path));
    files[path] = std::move(text);
  }
  void AddFolder(const std::string& path) {
    for (std::string folder = path; !folder.empty(); folder = Parent(folder)) {
      folders.insert(folder);
    }
  }

  FileBytes ReadFileBytes(const std::string& path, std::size_t limit) override {
    ++calls;
    if (folders.count(path) != 0) return {std::nullopt, ReadFailure::NotAFile};
    auto found = files.find(path);
    if (found == files.end() || unreadable.count(path) != 0) {
      return {std::nullopt, ReadFailure::Unreadable};
    }
    if (found->second.size() > limit) return {std::nullopt, ReadFailure::TooLarge};
    return {found->second, ReadFailure::None};
  }
  WriteResult ReplaceFile(const std::string& path, std::string_view text) override {
    ++calls;
    if (refused.count(path) != 0 || folders.count(path) != 0 || !HasParent(path)) {
      return WriteResult::Refused("Permission denied");
    }
    files[path] = std::string(text);
    return WriteResult::Done();
  }
  // The content is the version: the stamp changes with every change of the text.
  std::optional<FileStamp> Stamp(const std::string& path) override {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return FileStamp{0, std::hash<std::string>{}(found->second), found->second.size(), 0};
  }
  std::unique_ptr<FileLock> LockForWriting(const std::string& path) override {
    if (!locked.insert(path).second) return nullptr;
    return std::make_unique<MemoryLock>(locked, path);
  }
  PathKind KindOf(const std::string& path) override {
    ++calls;
    if (folders.count(path) != 0) return PathKind::Folder;
    return files.count(path) != 0 ? PathKind::File : PathKind::Missing;
  }
  bool CreateFolder(const std::string& path) override {
    ++calls;
    if (refused.count(path) != 0 || files.count(path) != 0 || !HasParent(path)) return false;
    return folders.insert(path).second;
  }
  std::vector<std::string> FilesMatching(const std::string& folder,
                                         std::string_view extension) override {
    ++calls;
    std::vector<std::string> names;
    if (folders.count(folder) == 0 || unreadable.count(folder) != 0) return names;
    for (const auto& [path, text] : files) {
      if (Parent(path) != folder) continue;
      const std::string name = path.substr(folder.size() + 1);
      const std::size_t dot = name.rfind('.');
      if (dot != std::string::npos && dot > 0 &&
          EqualIgnoringCase(std::string_view(name).substr(dot + 1), extension)) {
        names.push_back(name);
      }
    }
    return names;
  }
  CopyResult CopyFile(const std::string& source, const std::string& target, bool replace) override {
    ++calls;
    auto found = files.find(source);
    if (found == files.end() || unreadable.count(source) != 0) {
      return {CopyOutcome::Failed, "No such file or directory"};
    }
    if (!replace && files.count(target) != 0) return {CopyOutcome::TargetExists, {}};
    if (refused.count(target) != 0 || folders.count(target) != 0 || !HasParent(target)) {
      return {CopyOutcome::Failed, "Permission denied"};
    }
    files[target] = found->second;
    return {};
  }
  bool RemoveFile(const std::string& path) override {
    ++calls;
    if (refused.count(path) != 0) return files.count(path) == 0;
    files.erase(path);
    return true;
  }

 private:
  class MemoryLock final : public FileLock {
   public:
    MemoryLock(std::set<std::string>& locked, std::string path)
        : locked_(locked), path_(std::move(path)) {}
    ~MemoryLock() override { locked_.erase(path_); }

   private:
    std::set<std::string>& locked_;
    std::string path_;
  };

  static std::string Parent(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
  }
  bool HasParent(const std::string& path) const {
    if (parents_ == Parents::Assumed) return true;
    std::string parent = Parent(path);
    return parent.empty() || folders.count(parent) != 0;
  }

  Parents parents_;
};

}  // namespace kexa
