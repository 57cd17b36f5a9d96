// Writing to a POSIX descriptor, shared by file streams, whole-file replacement and PNG
// writing.
#pragma once
#include <cstddef>

namespace pf::core {

// Writes all `size` bytes, retrying short and interrupted writes; returns how many were
// written (fewer than `size` only when a write failed).
size_t write_all(int fd, const void* data, size_t size);

}  // namespace pf::core
