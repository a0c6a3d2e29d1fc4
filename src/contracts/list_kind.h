#pragma once

namespace kexa {

// The two lists of an account, in every operation, update and view call.
enum class ListKind : int { Register = 0, Bank = 1 };

inline constexpr ListKind kRegisterList = ListKind::Register;
inline constexpr ListKind kBankList = ListKind::Bank;

constexpr ListKind OtherList(ListKind list) {
  return list == kBankList ? kRegisterList : kBankList;
}

// The number a list is stored and shown as: 0 the register, 1 the bank list.
constexpr int ListNumber(ListKind list) { return static_cast<int>(list); }

}  // namespace kexa
