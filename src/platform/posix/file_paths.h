#pragma once

#include <string>

namespace kexa {

// The folder of a path ("." for a bare name) and its last part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The file a path names once its symbolic links are followed: a save writes there, so a
// link stays a link. A path that is no link, or a link to nothing yet, is its own end;
// errno is ELOOP and the result empty when the links go round.
std::string FinalTarget(const std::string& path);

// The system's reason for an errno value ("Permission denied").
std::string SystemReason(int error);

}  // namespace kexa
