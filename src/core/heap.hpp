#pragma once
// The heap after a large piece of work: what the work freed goes back to
// the system instead of staying in the program's resident memory.

namespace kardo {

// Returns the free pages of the heap to the system (glibc); elsewhere it
// does nothing.
void trimHeap();

}  // namespace kardo
