// The process's time zone set for a while: TZ is set and tzset() run, so the C library, SQLite's
// 'localtime' and Qt's local times all follow it; the former TZ comes back at the end. Only for
// tests that run no other thread reading local times meanwhile.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace jqtest {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (hadOld_)
            ::setenv("TZ", old_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // Seconds the local clock is ahead of UTC at the instant (seconds since 1970).
    static long OffsetAt(std::time_t instant) {
        std::tm local{};
        ::localtime_r(&instant, &local);
        return local.tm_gmtoff;
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

}  // namespace jqtest
