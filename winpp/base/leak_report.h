// HEAP.LOG: the blocks of the checked heap that a program did not free.
#pragma once

#include <string>
#include <vector>

// When more than `expected_blocks` are live, lists the newest ones in HEAP.LOG in the directory and tells
// the user. Returns whether there were any.
bool report_heap_leaks(size_t expected_blocks, const std::string& directory,
                       const std::vector<std::string>& arguments);
