// Counts what each caller did lately, so that a rule can limit it. It is kept in memory only, and a restart forgets
// it. A request that came from no caller (tools, the back door) is never limited.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "core/date_time.h"

namespace Backend {

class Throttle {
public:
    // Counts one more for the caller, unless it has had `most` in the window that began with its first: then it
    // counts nothing and says false. Any thread may call it.
    bool Take(const std::string& caller, DateTime now, int most, TimeSpan window);
    // Whether Take would say false, without counting.
    bool IsSpent(const std::string& caller, DateTime now, int most);

private:
    struct Window {
        DateTime end;
        int count = 0;
    };

    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace Backend
