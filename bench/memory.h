// This process's memory, for the benchmarks that watch it grow or level off.
#pragma once

#include <malloc.h>
#include <sys/resource.h>

#include <unistd.h>
#include <fstream>

inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What the program holds of the heap now, unlike the resident size, which keeps what it once needed.
inline double HeapInUseMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}
