#pragma once

#include <optional>
#include <string>

#include "lists/pay_name_list.h"
#include "lists/profile_file.h"

namespace kexa {

// The list of a "paynames.ini" file: the names of "[Names]", each with the "Amount",
// "Cat" and "Subcat" of its own section; a name whose section has no "Amount" is left
// out. None when a record cannot be stored.
std::optional<PayNameList> ReadPayNameFile(const ProfileFile& file);

// The text of "paynames.ini" for the list.
std::string PayNameFileText(const PayNameList& list);

}  // namespace kexa
