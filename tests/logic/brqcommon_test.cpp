#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "brq_jq_mutex.h"
#include "brqcommon.h"
#include "waitfor.h"

namespace {

void* Mark(void* arg) {
    static_cast<std::atomic<int>*>(arg)->store(7);
    return arg;
}

}  // namespace

TEST(Helpers, CreateThreadLeavesAJoinableThread) {
    std::atomic<int> flag{0};
    unsigned id = 99;
    pthread_t handle;
    ASSERT_EQ(brq_pub_CreateThread(Mark, &flag, 123, 0, &id, &handle), 0);
    EXPECT_EQ(id, 0u);
    void* result = nullptr;
    ASSERT_EQ(pthread_join(handle, &result), 0);
    EXPECT_EQ(result, &flag);
    EXPECT_EQ(flag.load(), 7);
    EXPECT_EQ(brq_pub_CreateThread(Mark, &flag, 0, 0, nullptr, &handle), 0);
    pthread_join(handle, nullptr);
    EXPECT_EQ(brq_pub_CreateThread(nullptr, nullptr, 0, 0, &id, &handle), -1);
}

// What a detached thread learns about itself, once the creator let it go (after the helper
// returned, so after the detach). Each run has its own probe, which the thread holds a share of:
// it may outlive a failed test, and a thread of an earlier run must not answer for this one.
namespace {

struct DetachProbe {
    std::atomic<bool> go{false};
    std::atomic<int> state{-1};
};

void* ReportDetachState(void* arg) {
    const std::unique_ptr<std::shared_ptr<DetachProbe>> held(static_cast<std::shared_ptr<DetachProbe>*>(arg));
    DetachProbe& probe = **held;
    while (!probe.go.load()) brq_pub_Sleep(1);
    int state = -2;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getdetachstate(&attr, &state);
        pthread_attr_destroy(&attr);
    }
    probe.state.store(state);
    return nullptr;
}

}  // namespace

TEST(Helpers, CreateThreadDetached) {
    const auto probe = std::make_shared<DetachProbe>();
    auto* share = new std::shared_ptr<DetachProbe>(probe);
    pthread_t handle;
    const int created = brq_pub_CreateThread(ReportDetachState, share, 0, 1, nullptr, &handle);
    if (created != 0) delete share;
    ASSERT_EQ(created, 0);
    probe->go.store(true);
    // never joined: a detached thread's handle is not ours any more
    EXPECT_TRUE(jqtest::WaitFor([&] { return probe->state.load() != -1; }));
    EXPECT_EQ(probe->state.load(), PTHREAD_CREATE_DETACHED);
}

TEST(Helpers, SscanfString) {
    struct Case {
        const char* text;
        const char* key;
        int outSize;
        int result;
        const char* value;
    } cases[] = {
        {"name=\"cam one\" pwd=\"x\"", "name=", 64, 1, "cam one"},
        {"a=\"\"", "a=", 8, 1, ""},
        {"a= \"v\"", "a=", 8, 0, ""},  // key not followed at once by a quote
        {"a=\"open", "a=", 8, 0, ""},  // no closing quote
        {"b=\"v\"", "a=", 8, 0, ""},   // key missing
        {"xa=1 a=\"second\"", "a=", 16, 1, "second"},
        {"a=\"12345678\"", "a=", 8, 0, ""},  // value and its zero do not fit out
        {"a=\"1234567\"", "a=", 8, 1, "1234567"},
    };
    for (const auto& c : cases) {
        char out[64];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(brq_pub_SscanfString(c.text, c.key, out, c.outSize), c.result) << c.text;
        EXPECT_STREQ(out, c.value) << c.text;
    }
    std::string longValue = "k=\"" + std::string(129, 'v') + "\"";
    char big[300];
    EXPECT_EQ(brq_pub_SscanfString(longValue.c_str(), "k=", big, sizeof big), 0);
    longValue = "k=\"" + std::string(128, 'v') + "\"";
    EXPECT_EQ(brq_pub_SscanfString(longValue.c_str(), "k=", big, sizeof big), 1);
    EXPECT_EQ(std::strlen(big), 128u);
}

TEST(Helpers, SscanfInt) {
    struct Case {
        const char* text;
        const char* key;
        int result;
        int value;
    } cases[] = {
        {"alarm=1;port=8080;", "port=", 1, 8080},
        {"x=-42", "x=", 1, -42},
        {"x= 17", "x=", 1, 17},
        {"y=5", "x=", 0, -1},
        {"x=abc", "x=", 0, -1},
        {"x=%s", "%s", 0, -1},
        {"p%d=3", "p%d=", 1, 3},
    };
    for (const auto& c : cases) {
        int v = -1;
        EXPECT_EQ(brq_pub_SscanfInt(c.text, c.key, &v), c.result) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(Helpers, TickCountAndTrace) {
    const unsigned a = brq_pub_GetTickCount();
    brq_pub_Sleep(20);
    const unsigned b = brq_pub_GetTickCount();
    EXPECT_GE(b - a, 15u);
    EXPECT_LT(b - a, 5000u);
    brq_pub_TRACE_DEBUG(0x80, "Exception: text");
    brq_pub_CloseSocket();
    brq_pub_DestroyThread();
}

TEST(Helpers, MutexWrapper) {
    BRQ_JQ_Mutex m;
    EXPECT_EQ(m.lock(), 0);
    EXPECT_EQ(m.tryLock(), -EBUSY);
    EXPECT_EQ(m.unlock(), 0);
    EXPECT_EQ(m.tryLock(), 0);
    EXPECT_EQ(m.unlock(), 0);
    BRQ_JQ_Mutex shared(1, "name"), named("name");
    EXPECT_EQ(shared.lock(), 0);
    EXPECT_EQ(shared.unlock(), 0);
    EXPECT_EQ(named.lock(), 0);
    EXPECT_EQ(named.unlock(), 0);
    BRQCommon common;
    (void)common;
}
