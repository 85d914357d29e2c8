#pragma once

#include <cstddef>

/// How often this thread has called `operator new`. Take the difference around the code in question.
size_t AllocationCount();
