#pragma once

#include <cstddef>
#include <string>

// The system's cryptographic random source: fills `size` bytes, or returns the system's reason
// for failing. One definition per platform, chosen by the build.
std::string fillFromSystemRandom(unsigned char* bytes, std::size_t size);
