/*
 * Gives memory the heap has freed back to the system, on glibc only.
 */
#include "heap.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kardo {

void trimHeap()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace kardo
