// How the process takes its memory from the system.
#pragma once

// Called first thing in main(): the heap grows from here on in the large
// pages the system offers, where it offers them, and keeps what it took.
void ReserveHeapInLargePages();
