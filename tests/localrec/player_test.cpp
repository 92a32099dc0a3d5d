// The local player plays an MP4 made by ffmpeg and its video surface receives the frames.
#include "uitest.h"

#include "brqlocalvideowidget.h"
#include "brqlocalvideowidgetsurface.h"
#include "qklocalrecordplayer.h"
#include "waitfor.h"

#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Twenty seconds of 320x240 H.264 at 25 fps (a busy machine drops late frames: long enough to
// show enough of them there too); the name keeps '#' and '?' that a URL would eat.
QString makeClip(const QTemporaryDir& dir) {
    const QString path = dir.path() + QStringLiteral("/2024-05-01__10-00-00 #1?.mp4");
    QProcess ffmpeg;
    ffmpeg.start(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25:duration=20"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    if (!ffmpeg.waitForFinished(jqtest::Scaled(120000)) || ffmpeg.exitCode() != 0) return QString();
    return path;
}

}  // namespace

TEST(LocalRecordPlayer, NewPlayerIsIdle) {
    QKLocalRecordPlayer player;
    auto* play = player.findChild<QPushButton*>(QStringLiteral("playButton"));
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());
    auto* slider = player.findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 0);
    EXPECT_FALSE(player.videoWidget()->videoSurface()->isActive());
    EXPECT_FALSE(player.setTheFilePath(QString()));
    EXPECT_FALSE(player.stop());
}

TEST(LocalRecordPlayer, PlaysAnMp4AndTheSurfaceReceivesFrames) {
    QTemporaryDir dir;
    const QString clip = makeClip(dir);
    ASSERT_FALSE(clip.isEmpty()) << "ffmpeg could not make the clip";

    QKLocalRecordPlayer player;
    player.resize(640, 400);
    player.show();
    EXPECT_FALSE(player.stop());
    EXPECT_TRUE(player.setTheFilePath(clip));
    EXPECT_EQ(player.setTheFileName(QStringLiteral("clip")), 1);
    EXPECT_TRUE(player.play());

    BRQLocalVideoWidgetSurface* surface = player.videoWidget()->videoSurface();
    ASSERT_TRUE(jqtest::WaitFor([&] { return surface->presentedFrames() >= 10; }, 60000))
        << "frames seen: " << surface->presentedFrames()
        << ", media error: " << player.mediaPlayer()->errorString().toStdString();
    EXPECT_TRUE(surface->isActive());
    EXPECT_EQ(player.videoStatus(), 1);
    EXPECT_FALSE(player.play());  // already playing
    // The picture keeps its aspect ratio, centred in the 640-wide area.
    const QRect target = surface->videoRect();
    EXPECT_EQ(target.width() * 3, target.height() * 4);
    EXPECT_EQ(target.center().x(), player.videoWidget()->rect().center().x());

    EXPECT_TRUE(player.stop());
    EXPECT_TRUE(jqtest::WaitFor([&] { return player.videoStatus() == 0; }, 30000));
}
