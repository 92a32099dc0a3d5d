/*
 * Runs the RGB24 converter from four threads at once, each with its own input and output, so that
 * whatever the library prepares on first use is asked for by several callers together. Results are
 * read only after all joins, when no worker writes any more.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "jqvideo.h"

// Four workers convert their first picture at the same moment.
TEST(Rgb24Tables, FirstConversionsFromSeveralThreads) {
    const int w = 64, h = 32;
    std::vector<std::thread> workers;
    std::vector<int> results(4, 0);
    std::vector<std::vector<char>> outs(4, std::vector<char>(w * h * 3));
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&, i] {
            std::vector<char> yuv(w * h * 3 / 2, char(16));
            unsigned size = unsigned(outs[size_t(i)].size());
            results[size_t(i)] =
                JQVideo_YUV420toRGB24(yuv.data(), int(yuv.size()), outs[size_t(i)].data(), &size, w, h);
        });
    for (auto& t : workers) t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(results[size_t(i)], 1);
        EXPECT_EQ(outs[size_t(i)], outs[0]);
    }
}
