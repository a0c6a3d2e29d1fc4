#pragma once

#include <string>

namespace kexa {

class FileSystem;
class Ui;

// "N records of this account could not be read.", said when an account is opened.
std::string UnreadRecordsMessage(int count);

// Before the first save of an account read with records left out: asks whether to save,
// and keeps the file at path as it was under the first free name of NAME.damaged,
// NAME.damaged.1, ... False when the person declined or the copy could not be made,
// which the message says.
bool KeepDamagedOriginal(FileSystem& files, Ui& ui, const std::string& path);

}  // namespace kexa
