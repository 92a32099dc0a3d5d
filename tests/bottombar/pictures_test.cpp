// Every picture the video pages name loads, from the program's resources and from the image
// folder; the video pages' style sheets exist and every picture they name is there.
#include "bottombartest.h"

#include "brqcomfun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Decodes each picture of one fixed table from the compiled-in resources and again from the image
// folder on disk; only the resource copy has its size compared with the table. The style-sheet
// test does not use the table: it pulls picture names out of the sheets' text and decodes those
// from the folder. The tests share nothing but the constant table, so they can run in any order.
struct Picture {
    const char* name;
    int width;
    int height;
};

const Picture kPictures[] = {
    // layout switch and play-all
    {"btn_one_video.png", 30, 30},
    {"btn_one_video_checked.png", 30, 30},
    {"btn_four_video.png", 30, 30},
    {"btn_four_video_checked.png", 30, 30},
    {"btn_nine_video.png", 30, 30},
    {"btn_nine_video_checked.png", 30, 30},
    {"btn_full_screen.png", 30, 30},
    {"btn_full_screen_checked.png", 30, 30},
    {"btn_video_player_all.png", 30, 30},
    {"btn_stop_all_video.png", 30, 30},
    // page-type switch
    {"btn_live_video.png", 30, 30},
    {"btn_live_video_checked.png", 30, 30},
    {"btn_local_record.png", 30, 30},
    {"btn_local_record_checked.png", 30, 30},
    {"btn_remote_record.png", 30, 30},
    {"btn_remote_record_checked.png", 30, 30},
    // pane control bar
    {"btn_play_video.png", 30, 30},
    {"btn_stop_video_checked22.png", 30, 30},
    {"btn_record.png", 30, 30},
    {"btn_record_checked22.png", 30, 30},
    {"btn_audio.png", 30, 30},
    {"btn_audio_checked22.png", 30, 30},
    {"btn_talk.png", 30, 30},
    {"btn_talk_checked22.png", 30, 30},
    {"btn_Led_on.png", 30, 30},
    {"btn_Led_on_checked22.png", 30, 30},
    {"btn_hflip.png", 30, 30},
    {"btn_hflip_checked22.png", 30, 30},
    {"btn_vflip.png", 30, 30},
    {"btn_vflip_checked22.png", 30, 30},
    // pane, camera row, record library and players
    {"video_bg.png", 320, 176},
    {"default_camera_160_100.png", 160, 100},
    {"default_video_bg_200_200.png", 200, 200},
    {"icon_playback_128.png", 128, 128},
    {"button_black_play.png", 40, 40},
    {"button_black_pause.png", 40, 40},
};

}  // namespace

TEST(Pictures, EveryNamedPictureIsBuiltIn) {
    for (const Picture& p : kPictures) {
        const QImage image(QStringLiteral(":/html/images/") + p.name, "PNG");
        // A missing resource ends the test here, because a null image has no size worth comparing.
        // The folder test below goes on instead and reports each missing file.
        ASSERT_FALSE(image.isNull()) << p.name;
        EXPECT_EQ(image.size(), QSize(p.width, p.height)) << p.name;
    }
}

TEST(Pictures, EveryNamedPictureIsInTheImageFolder) {
    for (const Picture& p : kPictures) {
        const QImage image(BRQComFun::GetMyAppImagePath() + "/" + p.name, "PNG");
        EXPECT_FALSE(image.isNull()) << p.name;
    }
}

TEST(StyleSheets, TheVideoPagesSheetsNameOnlyPicturesThatExist) {
    const char* const sheets[] = {"video_manager.css",
                                  "video_player.css",
                                  "local_video_library_cell.css",
                                  "local_video_library_tree_item.css",
                                  "local_video_player.css",
                                  "remote_video_player.css"};
    // The capture takes letters, digits, underscores and dots, so it ends at a closing bracket or
    // quote. A picture name with a hyphen would be cut short and looked up under the wrong name.
    const QRegularExpression named(QStringLiteral("APP_EXCUTE_DIR___([A-Za-z0-9_.]+)"));
    for (const char* sheet : sheets) {
        QFile file(BRQComFun::GetMyAppStyleCssFileDirPath() + "/" + sheet);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sheet;
        const QString text = QString::fromUtf8(file.readAll());
        // Unequal counts reveal a cut-off sheet or a lost brace; the order of the braces is not
        // checked.
        EXPECT_EQ(text.count('{'), text.count('}')) << sheet;
        int pictures = 0;
        for (auto it = named.globalMatch(text); it.hasNext(); ++pictures) {
            const QString picture = it.next().captured(1);
            EXPECT_FALSE(QImage(BRQComFun::GetMyAppImagePath() + "/" + picture, "PNG").isNull())
                << sheet << " names " << picture.toStdString();
        }
        // Without a match the loop above checks nothing, so a sheet whose placeholder was renamed
        // would pass unnoticed.
        EXPECT_GT(pictures, 0) << sheet;
    }
}
