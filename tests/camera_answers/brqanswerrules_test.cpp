// Decisions of the answer path: lengths, Wi-Fi clamp, SD list batches, status reaction,
// camera series, ring sizes, recorder frame sizes and free file names.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "brqanswerrules.h"
#include "jqp2p_api.h"

namespace {

TEST(AnswerRules, EveryHandledAnswerNeedsItsWholeRecord) {
    struct Case {
        unsigned type;
        unsigned size;
    } cases[] = {
        {0x121, 56},  {0x123, 16}, {0x125, 16},  {0x131, 812}, {0x133, 16},  {0x135, 10204}, {0x141, 392}, {0x143, 16},
        {0x151, 80},  {0x153, 16}, {0x161, 332}, {0x163, 16},  {0x171, 648}, {0x173, 16},    {0x181, 272}, {0x183, 16},
        {0x191, 112}, {0x193, 16}, {0x1A1, 352}, {0x1A7, 144}, {0x1A9, 24},  {0x1AB, 144},   {0x1AD, 136},
    };
    // A listed number has to be known to both functions: a handler without the right size, or a
    // size without a handler, fails here. The type is printed in hex so that a failure names the
    // answer.
    for (const Case& c : cases) {
        EXPECT_TRUE(brq::AnswerHasHandler(c.type)) << std::hex << c.type;
        EXPECT_EQ(brq::AnswerMinimumLength(c.type), c.size) << std::hex << c.type;
    }
    // A number without a handler in this list also reports a length of 0. That 0 means no known
    // record, so a caller has to ask AnswerHasHandler rather than take it as a length that any
    // answer meets.
    for (unsigned type : {0x127u, 0x185u, 0x187u, 0x189u, 0x0u, 0x1A3u, 0xFFFFu}) {
        EXPECT_FALSE(brq::AnswerHasHandler(type)) << std::hex << type;
        EXPECT_EQ(brq::AnswerMinimumLength(type), 0u) << std::hex << type;
    }
    // Read by the message body, not by the switch.
    EXPECT_FALSE(brq::AnswerHasHandler(0x100));
    // The two functions answer separate questions: these types still have a minimum length,
    // although 0x100 has no handler.
    EXPECT_EQ(brq::AnswerMinimumLength(0x100), 4u);
    EXPECT_EQ(brq::AnswerMinimumLength(0x101), 4u);
    EXPECT_EQ(brq::AnswerMinimumLength(0x115), 1u);
}

TEST(AnswerRules, WifiCountIsClamped) {
    // The pairs 0 and 1, and 50 and 51, pin both ends of the range, and the extreme values show
    // that the clamp itself does not wrap. Both arrays are read by one index, so a new input needs
    // its result at the same place.
    const int32_t in[] = {INT32_MIN, -1, 0, 1, 3, 50, 51, 1000, INT32_MAX};
    const int out[] = {0, 0, 0, 1, 3, 50, 50, 50, 50};
    for (std::size_t i = 0; i < sizeof(in) / sizeof(in[0]); ++i)
        EXPECT_EQ(brq::WifiCountToAnnounce(in[i]), out[i]) << in[i];
}

TEST(AnswerRules, RecordFileBatches) {
    // An answer is a head of 24 bytes and 200 bytes for each entry. With len(3) + 199 = 823 bytes,
    // (823 - 24) / 200 gives 3 whole entries and the last 199 bytes stay unread.
    auto len = [](int entries) { return 24u + 200u * static_cast<unsigned>(entries); };
    struct Case {
        int32_t total, first, last;
        unsigned length;
        int entries;
        bool all;
    } cases[] = {
        {10, 0, 9, len(10), 10, true},
        {25, 0, 9, len(10), 10, false},
        {25, 20, 24, len(5), 5, true},
        {25, 9, 3, len(0), 0, false},                              // last below first
        {25, 0, 9, len(3), 3, false},                              // the head claims more than the answer holds
        {25, 0, 9, len(3) + 199, 3, false},                        // a partial entry is not read
        {10, 0, 9, 23, 0, true},                                   // not even a head
        {INT32_MAX, INT32_MIN, INT32_MAX - 1, len(50), 50, true},  // no overflow
        {0, INT32_MAX, INT32_MIN, len(2), 0, false},
    };
    // The entries are the smaller of last - first + 1 and what the length holds, and zero when
    // last is below first. allReceived goes by the claimed last number against the total, not by
    // the entries read: 0..9 of 10 is complete even with 23 bytes. For INT32_MIN..INT32_MAX - 1
    // the claimed count is 4294967295, which does not fit a signed 32-bit integer, so the length
    // has to win with 50.
    for (const Case& c : cases) {
        const brq::RecFileBatch b = brq::RecFileBatchOf(c.total, c.first, c.last, c.length);
        EXPECT_EQ(b.entries, c.entries) << c.first << ".." << c.last << " of " << c.total;
        EXPECT_EQ(b.allReceived, c.all) << c.first << ".." << c.last << " of " << c.total;
    }
}

TEST(AnswerRules, StatusReactions) {
    using R = brq::StatusReaction;
    // 16777215 is matched exactly: its neighbour 16777214 causes no reaction.
    for (int s : {3, 4, 6, 7, 10, 16777215}) EXPECT_EQ(brq::ReactionToStatus(s), R::Reconnect) << s;
    EXPECT_EQ(brq::ReactionToStatus(11), R::ReRequest);
    for (int s : {0, 1, 2, 5, 8, 9, 12, 16777214, -1}) EXPECT_EQ(brq::ReactionToStatus(s), R::None) << s;
}

TEST(AnswerRules, SeriesFromVersionCode) {
    struct Case {
        const char code[4];
        int before;
        int after;
    } cases[] = {
        {"M2", 0xFF, 0x23}, {"M7", 0xFF, 0x20}, {"M", 0xFF, 0x20},   {"M0", 0xFF, 0x21}, {"M3", 0xFF, 0x24},
        {"X0", 0xFF, 0x31}, {"X3", 0xFF, 0x31}, {"X9", 0xFF, 0x30},  {"X", 0xFF, 0x30},  {"L", 0xFF, 0x10},
        {"H1", 0xFF, 1},    {"B", 0xFF, 0},     {"Q1", 0xFF, 0xFF},  {"", 0xFF, 0xFF},   {"Q1", 0x23, 0x23},
        {"", 0x23, 0x23},   {"m2", 0xFF, 0xFF}, {"L9x", 0xFF, 0x10},
    };
    // The first letter picks the family and is case sensitive; an unknown letter or an empty code
    // returns the former series, so Q1 keeps 0x23. For M the digit matters: M0, M2 and M3 give
    // 0x21, 0x23 and 0x24, while M7 or a bare M falls back to 0x20.
    for (const Case& c : cases) EXPECT_EQ(brq::SeriesFromCode(c.code, sizeof(c.code), c.before), c.after) << c.code;
    // A full field without a terminating zero is read only inside the field.
    const char full[4] = {'X', '2', 'Z', 'Z'};
    EXPECT_EQ(brq::SeriesFromCode(full, sizeof(full), 0xFF), 0x31);
    EXPECT_TRUE(brq::IsXSeries(0x30));
    EXPECT_TRUE(brq::IsXSeries(0x31));
    // The check is for two values and not for the high digit, so 0x32 is outside.
    EXPECT_FALSE(brq::IsXSeries(0x32));
}

TEST(AnswerRules, RingSizesAndRecordFrameSizes) {
    // The three sizes are 6, 4 and 2 times 1024 * 1024; a series outside the two larger groups,
    // 0xFF included, gets the smallest.
    EXPECT_EQ(brq::LiveVideoRingSize(0x22), 6291456);
    EXPECT_EQ(brq::LiveVideoRingSize(0x20), 6291456);
    EXPECT_EQ(brq::LiveVideoRingSize(0x31), 4194304);
    EXPECT_EQ(brq::LiveVideoRingSize(0x30), 4194304);
    for (int s : {0, 1, 0x10, 0xFF}) EXPECT_EQ(brq::LiveVideoRingSize(s), 2097152) << s;
    const int w[] = {160, 320, 640, 640, 1280, 1280, 1280};
    const int h[] = {120, 240, 480, 360, 720, 960, 1080};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(brq::RecordFrameSize(i).width, w[i]);
        EXPECT_EQ(brq::RecordFrameSize(i).height, h[i]);
    }
    // An index outside 0..6 gives the same 640x480 as index 2 instead of reading past a table.
    for (int i : {-1, 7, 9, INT32_MAX}) {
        EXPECT_EQ(brq::RecordFrameSize(i).width, 640);
        EXPECT_EQ(brq::RecordFrameSize(i).height, 480);
    }
}

TEST(AnswerRules, FreeMediaFileNameNeverReplacesAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QStringLiteral("2024-05-01__10-00-00");
    const QString first = brq::FreeMediaFileName(dir.path(), base, QStringLiteral(".png"));
    EXPECT_EQ(first, QDir(dir.path()).filePath(base + ".png"));
    // The call above only chose a name and created nothing, so the first round gets the plain name
    // again. Each round then creates its file, which takes the plain name, _1 and _2 in turn and
    // leaves _3 for the next call.
    for (int i = 0; i < 3; ++i) {
        const QString name = brq::FreeMediaFileName(dir.path(), base, QStringLiteral(".png"));
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString next = brq::FreeMediaFileName(dir.path(), base, QStringLiteral(".png"));
    EXPECT_EQ(QFileInfo(next).fileName(), base + "_3.png");
    // The record lists find a file's day before the first "_" and keep it by its suffix.
    EXPECT_EQ(QFileInfo(next).fileName().split('_').first(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(QFileInfo(next).suffix(), QStringLiteral("png"));
    // Another suffix is free under the plain name.
    EXPECT_EQ(QFileInfo(brq::FreeMediaFileName(dir.path(), base, ".mp4")).fileName(), base + ".mp4");
}

}  // namespace
