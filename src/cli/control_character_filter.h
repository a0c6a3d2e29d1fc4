#pragma once

#include <streambuf>

namespace kexa {

// A stream buffer in front of another that writes a blank for every control character
// but LF and TAB, C1 controls (U+0080 to U+009F in UTF-8) included, so that no text of
// an account can move a terminal's cursor, ring its bell or start an escape sequence.
class ControlCharacterFilter final : public std::streambuf {
 public:
  explicit ControlCharacterFilter(std::streambuf& target) : target_(target) {}
  ~ControlCharacterFilter() override;
  ControlCharacterFilter(const ControlCharacterFilter&) = delete;
  ControlCharacterFilter& operator=(const ControlCharacterFilter&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool Put(char c);

  std::streambuf& target_;
  bool pendingLead_ = false;  // a 0xC2 byte held until the byte after it shows what it starts
};

}  // namespace kexa
