#pragma once
#include <cstdint>
#include <string>

// What a reader may allocate for a declared count before it allocates.

// Bytes this process can still obtain: what the machine can still give
// (MemAvailable, which what the process holds already has lowered), or less
// when an address-space limit (RLIMIT_AS) leaves less room above what the
// process maps already.
uint64_t availableMemoryBytes();

// "12.3 MB" below 10^9 bytes, else "1.2 GB".
std::string memoryAmount(uint64_t bytes);

// Throws the reader's ParserException (detail "Value:") when count items of
// bytesPerItem bytes need more than availableMemoryBytes(); the message says
// how much the count needs and how much is available.
void checkCountFitsMemory(int64_t count, uint64_t bytesPerItem, int64_t lineNumber);
