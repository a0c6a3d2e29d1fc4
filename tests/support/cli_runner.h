#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kexa {

// What one run of the real kexa-cli binary gave.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A word for the shell, quoted.
inline std::string ShellWord(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A new empty file of its own in the temporary folder, for tests that run side by side.
inline std::string NewTempFile(const std::string& prefix) {
  std::string pattern = testing::TempDir() + prefix + "-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd >= 0) close(fd);
  return pattern;
}

// Runs kexa-cli with the words after the prefix, a piece of shell that sets its
// environment.
inline CliRun RunKexaCliAfter(const std::string& prefix, const std::vector<std::string>& words) {
  std::string errPath = NewTempFile("kexa-cli-stderr");
  std::string command = prefix + "LC_ALL=C " + ShellWord(KEXA_CLI_PATH);
  for (const std::string& word : words) command += " " + ShellWord(word);
  command += " 2>" + ShellWord(errPath);
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadWholeFile(errPath);
  std::remove(errPath.c_str());
  return run;
}

// Runs kexa-cli with the words in the C locale.
inline CliRun RunKexaCli(const std::vector<std::string>& words) {
  return RunKexaCliAfter("", words);
}

// A piece of shell that clears the environment but for the variables, each "NAME=value".
inline std::string OnlyVariables(const std::vector<std::string>& variables) {
  std::string prefix = "env -i ";
  for (const std::string& variable : variables) prefix += ShellWord(variable) + " ";
  return prefix;
}

// Runs kexa-cli with the words in the C locale and nothing of the environment but the
// variables.
inline CliRun RunKexaCliWithOnly(const std::vector<std::string>& variables,
                                 const std::vector<std::string>& words) {
  return RunKexaCliAfter(OnlyVariables(variables), words);
}

// The same, run from inside folder, so that relative paths among the words are its own.
inline CliRun RunKexaCliInWithOnly(const std::string& folder,
                                   const std::vector<std::string>& variables,
                                   const std::vector<std::string>& words) {
  return RunKexaCliAfter("cd " + ShellWord(folder) + " && " + OnlyVariables(variables), words);
}

// The lines of a program's output, without their line ends.
inline std::vector<std::string> OutputLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace kexa
