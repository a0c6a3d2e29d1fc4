#pragma once

namespace kexa {

// Puts the heap of this process on the kernel's large pages where it allows them, and takes
// blocks of up to 256 MB from that heap: a large account then costs a few page faults where
// it cost thousands. Call it first in main; the memory is not given back before the end.
void PutHeapOnLargePages();

// Gives the kernel back the pages of the blocks freed so far, so that what is made next
// does not add to the process's peak: a large page once touched stays until then.
void GiveBackFreedPages();

}  // namespace kexa
