// Reuse of the live worker's picture buffers.

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "brqpicturepool.h"

TEST(PicturePool, FillsAgainOnlyWhatNoOneHolds) {
    brq::PicturePool pool(2);
    QImage first = pool.Take(64, 48, QImage::Format_RGB888);
    ASSERT_FALSE(first.isNull());
    const uchar* firstPixels = first.constBits();
    pool.Keep(first);

    // Still held (a pane, a snapshot): a new buffer, made by the caller where it takes pooled ones only.
    EXPECT_TRUE(pool.TakePooled(64, 48, QImage::Format_RGB888).isNull());
    QImage second = pool.Take(64, 48, QImage::Format_RGB888);
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(second.constBits(), firstPixels);
    pool.Keep(second);

    // Let go: the same buffer comes back, writable without a copy.
    first = QImage();
    QImage again = pool.TakePooled(64, 48, QImage::Format_RGB888);
    EXPECT_EQ(again.constBits(), firstPixels);
    EXPECT_EQ(again.bits(), firstPixels);
    EXPECT_EQ(pool.Size(), 1u);
}

TEST(PicturePool, SizeAndFormatMustMatch) {
    struct Case {
        int w;
        int h;
        QImage::Format format;
        bool reused;
    };
    const Case cases[] = {
        {64, 48, QImage::Format_RGB888, true},
        {65, 48, QImage::Format_RGB888, false},
        {64, 49, QImage::Format_RGB888, false},
        {64, 48, QImage::Format_RGB32, false},
    };
    for (const Case& c : cases) {
        brq::PicturePool pool(4);
        QImage kept = pool.Take(64, 48, QImage::Format_RGB888);
        const uchar* pixels = kept.constBits();
        pool.Keep(kept);
        kept = QImage();
        QImage taken = pool.Take(c.w, c.h, c.format);
        ASSERT_FALSE(taken.isNull());
        EXPECT_EQ(taken.width(), c.w);
        EXPECT_EQ(taken.height(), c.h);
        EXPECT_EQ(taken.format(), c.format);
        EXPECT_EQ(taken.constBits() == pixels, c.reused) << c.w << "x" << c.h;
    }
}

TEST(PicturePool, RefusesEmptySizesAndStaysSmall) {
    brq::PicturePool pool(2);
    EXPECT_TRUE(pool.Take(0, 48, QImage::Format_RGB888).isNull());
    EXPECT_TRUE(pool.Take(64, -1, QImage::Format_RGB888).isNull());
    pool.Keep(QImage());
    EXPECT_EQ(pool.Size(), 0u);
    // Every picture still held elsewhere: new ones are made, the pool keeps two.
    std::vector<QImage> held;
    for (int i = 0; i < 5; ++i) {
        held.push_back(pool.Take(8, 8, QImage::Format_RGB888));
        pool.Keep(held.back());
    }
    EXPECT_EQ(pool.Size(), 2u);
    EXPECT_NE(held[3].constBits(), held[4].constBits());
}
