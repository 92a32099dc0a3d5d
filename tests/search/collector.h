// Gathers what the library reports through its callback.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include "searchsdk.h"
#include "waitfor.h"

namespace searchtest {

// Fields beyond length stay zero.
struct Report {
    SCH_SEARCH_RESP rec{};
    unsigned length = 0;
};

class Collector {
public:
    // Expects user to be the Collector registered with the callback. The record is copied before
    // returning, cut to the struct's size; a 16-byte result fills the first 16 bytes and still
    // shows length 16.
    static int Callback(char* record, unsigned int length, void* user) {
        auto* self = static_cast<Collector*>(user);
        Report r;
        std::memcpy(&r.rec, record, length < sizeof r.rec ? length : sizeof r.rec);
        r.length = length;
        {
            std::lock_guard<std::mutex> guard(self->m_lock);
            self->m_reports.push_back(r);
        }
        self->m_cond.notify_all();
        return 0;
    }
    bool WaitFor(size_t n, std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_cond.wait_for(guard, jqtest::Scaled(limit), [&] { return m_reports.size() >= n; });
    }
    // The swap leaves the store empty, so a later WaitFor or Count starts from zero and sees new
    // reports alone.
    std::vector<Report> Take() {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<Report> out;
        out.swap(m_reports);
        return out;
    }
    size_t Count() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reports.size();
    }

private:
    // Guards m_reports, which the callback fills while the test reads.
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::vector<Report> m_reports;
};

}  // namespace searchtest
