#pragma once

#include <cstddef>

// Backs the heap with the processor's large (2 MB) pages where the system lets a program ask for them. A frame walks
// a few thousand objects spread over a heap of hundreds of megabytes; in 4 KB pages that is more pages than the
// processor can keep mapped, and after a frame has been drawn most of them must be looked up again, which in a
// virtual machine costs several memory reads each. Nothing changes in what the game does, only how fast.
namespace HeapPages {

// Whether the system hands out large pages to a program that asks (Linux's transparent huge pages set to "always" or
// "madvise"). Without them everything below does nothing.
bool AreAvailable();

// Called every frame. Asks for large pages for the heap as far as it now reaches, so that the stretches first touched
// from now on come as large pages; and once the heap has grown by a good deal and then settled for a second of
// frames, as after a load, merges what it holds (below). Cheap when the heap has not grown.
void FollowGrowth();

// Merges the small pages that the heap already uses into large ones, on a thread of its own, so that the frame does
// not wait for the copying; a call while a merge runs is dropped. These three are for the main thread.
void MergeInBackground();

// Waits for a merge in progress, so that the heap is left alone before the program ends.
void WaitForMerge();

// The heap's large pages in kilobytes, as the system counts them for the whole program (for tests and figures).
std::size_t GetLargePageKilobytes();

}  // namespace HeapPages
