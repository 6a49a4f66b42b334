// Counts what each caller did lately, so that a rule can limit it. It is kept in memory only, and a restart forgets
// it. A request that came from no caller (tools, the back door) is never limited.
//
// An attacker with many addresses can make up callers faster than their windows end, so the table is bounded: past
// `capacity` callers, those whose windows have ended go first, and then the unspent ones whose windows began first,
// a quarter of the table at a time. A caller that has spent its count is never let go before its window ends, since
// forgetting it would give it a new count, which is what an attacker who floods the table is after; forgetting an
// unspent one gives it no more than any new address of the attacker's gets. When every place is held by a spent
// caller, a caller that the table does not know is refused until the first of their windows ends. So no count is
// lost and the memory stays bounded (80 bytes a caller, 120 of IPv6), in one table rather than one for the spent
// and one for the rest, which would need a bound and a rule for when it is full of its own. Filling the table with
// spent callers takes `capacity` addresses that each spent a whole count, which the rules make dear.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/date_time.h"

namespace Backend {

class Throttle {
public:
    // More callers at once than a server of this size sees, unless somebody is making them up.
    static constexpr std::size_t kMostCallers = 100'000;

    explicit Throttle(std::size_t capacity = kMostCallers) : capacity_(capacity) {}

    // Counts one more for the caller, unless it has had `most` in the window that began with its first: then it
    // counts nothing and says false. Any thread may call it.
    bool Take(const std::string& caller, DateTime now, int most, TimeSpan window);
    // Whether Take would say false, without counting.
    bool IsSpent(const std::string& caller, DateTime now, int most);

private:
    struct Window {
        DateTime end;
        int count = 0;
        bool isSpent = false;
    };

    // Makes room for one more caller, and says whether there is.
    bool MakeRoom(DateTime now);

    const std::size_t capacity_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
    // While the table is full of spent callers: when the first of their windows ends.
    DateTime fullUntil_;
};

// At most `most` in any span of `window`, for the whole server.
class RateLimit {
public:
    RateLimit(int most, TimeSpan window);

    // Counts one more and says true when fewer than `most` were counted in the `window` before `now` and `also`,
    // which is asked only then and under the same lock, says true. Any thread may call it.
    bool Take(DateTime now, const std::function<bool()>& also);

private:
    const std::size_t most_;
    const TimeSpan window_;
    std::mutex mutex_;
    // The times of the last `most`, oldest at `next_` once it is full.
    std::vector<DateTime> times_;
    std::size_t next_ = 0;
};

}  // namespace Backend
