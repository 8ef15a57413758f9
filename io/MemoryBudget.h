#pragma once
#include <cstdint>

// What a reader may allocate for a declared count before it allocates.

// Bytes this process can still obtain: the physical memory, or less when an
// address-space limit (RLIMIT_AS) is set and leaves less room above what the
// process maps already.
uint64_t availableMemoryBytes();

// Throws the reader's ParserException (detail "Value:") when count items of
// bytesPerItem bytes need more than availableMemoryBytes(); the message says
// how much the count needs and how much is available.
void checkCountFitsMemory(int64_t count, uint64_t bytesPerItem, int64_t lineNumber);
