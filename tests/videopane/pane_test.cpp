// The live pane on real camera sessions over the fake device link: painting, bar sizes, the
// quality menu across a language change, the reconnect handling with its recording restart, the
// relay time limit, a failed recording and the boxes of its notices.
#include "videopanetest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolTip>
#include <QWindow>

#include <QTest>

#include "brqaudiorules.h"
#include "brqcomtipdialog.h"
#include "brqrecordrules.h"
#include "mainwidget.h"
#include "menubutton.h"
#include "multivideowidget.h"
#include "qformvideomanager.h"
#include "translation.h"
#include "videowidget.h"

class QBRQCameraTestPeer {
public:
    static BRQDecodeStats LiveStats(QBRQCamera& c) { return c.m_liveVideoLoop.Stats(); }
};

using namespace videopane;

namespace {

class PaneTest : public ::testing::Test {
protected:
    // Recordings and snapshots in a folder of the test's own: none of an earlier test or repeat.
    void SetUp() override {
        ASSERT_TRUE(records.isValid());
        oldRecordDir = Registry()->GetRecordAndImageDirPath();
        Registry()->SetRecordAndImageDirPath(records.path());
    }
    void TearDown() override {
        panes.clear();
        RemoveCameras(dids);
        VideoWidget::SetRelayTimeLimitMs(180000);
        Registry()->SetRecordAndImageDirPath(oldRecordDir);
    }
    QString Add(const QString& did, std::initializer_list<uint8_t> resolutions = {4, 2}) {
        EXPECT_TRUE(AddCamera(did, "Cam " + did, resolutions));
        dids << did;
        return did;
    }
    VideoWidget* NewPane(int index, QSize size = QSize(400, 400)) {
        panes.emplace_back(new VideoWidget(nullptr, index));
        VideoWidget* p = panes.back().get();
        p->resize(size);
        p->show();
        return p;
    }
    QPushButton* Button(VideoWidget* p, const char* name) { return p->findChild<QPushButton*>(name); }

    QTemporaryDir records;
    QString oldRecordDir;
    QStringList dids;
    std::vector<std::unique_ptr<VideoWidget>> panes;
};

std::string SizeText(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// The size of `text` in lines of `width` in `font`, broken between words, and inside a word only
// where the word is wider than a line.
QSize WrappedSize(const QString& text, const QFont& font, int width) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal widest = 0;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height)));
}

// The ink of the text as the label draws it (its light strokes over nothing), against the ink of
// the same text drawn line by line with nothing cut: less where a word is cut at the label's sides.
double DrawnShareOfTheText(QLabel* label) {
    auto ink = [](const QImage& image) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
        return sum;
    };
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QFontMetrics fm(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QImage whole(fm.horizontalAdvance(label->text()) + 40, (fm.height() + 4) * (lines.size() + 1),
                 QImage::Format_ARGB32);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setFont(label->font());
        painter.setPen(Qt::white);
        for (int i = 0; i < lines.size(); ++i) painter.drawText(QPoint(20, (fm.height() + 4) * (i + 1)), lines[i]);
    }
    const double all = ink(whole);
    return all > 0 ? ink(drawn) / all : 1.0;
}

// Empty when the pane's notice shows its whole text and its whole box: the label's text in lines of
// the label's width (broken between words, and inside a word wider than a line) fits inside the
// label's padding, the label draws all of it (no word cut at its sides), the label lies inside the
// box, and the box inside the pane with the notices' margin on every side, so that its edge line,
// its rounded corners and its padding show.
// Otherwise what is cut.
std::string NoticeCut(VideoWidget* pane) {
    const BRQComTipDialog* notice = pane->Notice();
    if (notice == nullptr || !notice->isVisible()) return "no notice shows";
    QLabel* label = notice->findChild<QLabel*>(QStringLiteral("m_lableContent"));
    if (label == nullptr) return "the notice has no text";
    const QRect room = label->contentsRect();
    const QSize text = WrappedSize(label->text(), label->font(), room.width());
    std::string cut;
    if (text.width() > room.width() || text.height() > room.height())
        cut += "a text of " + SizeText(text) + " in a label of " + SizeText(room.size()) + "; ";
    // Drawn in other places, the same strokes differ by a few tenths of a percent.
    if (DrawnShareOfTheText(label) < 0.995)
        cut += "a word cut at the sides of a label of " + SizeText(room.size()) + "; ";
    if (!notice->rect().contains(label->geometry()))
        cut += "a label of " + SizeText(label->size()) + " in a box of " + SizeText(notice->size()) + "; ";
    // The box's edge line and rounded corners lie inside the pane, clear of its edges.
    const int m = brqpane::kNoticeMargin;
    if (!pane->rect().adjusted(m, m, -m, -m).contains(notice->geometry()))
        cut += "a box of " + SizeText(notice->size()) + " at " + std::to_string(notice->x()) + "," +
               std::to_string(notice->y()) + " in a pane of " + SizeText(pane->size()) + " (its edges " +
               std::to_string(m) + " px in)";
    return cut;
}

// Where the pane's notice draws its text, in the pane's coordinates: its lines (as WrappedSize lays
// them out) centred in the label's room, or from the top of the box's inside where they are higher
// than that room.
QRect NoticeTextRect(VideoWidget* pane) {
    const BRQComTipDialog* notice = pane->Notice();
    QLabel* label = notice != nullptr ? notice->findChild<QLabel*>(QStringLiteral("m_lableContent")) : nullptr;
    if (label == nullptr) return QRect();
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QSize text = WrappedSize(label->text(), label->font(), room.width());
    int top = room.top() + (room.height() - text.height()) / 2;
    if (text.height() > room.height()) top = 1;  // below the box's edge line
    const QRect drawn(room.left() + (room.width() - text.width()) / 2, top, text.width(), text.height());
    return drawn.translated(label->mapTo(pane, QPoint(0, 0)));
}

// Empty when the text of the pane's notice lies clear of the bar and of each arrow that shows;
// otherwise which of them it meets.
std::string NoticeTextCovered(VideoWidget* pane) {
    const QRect text = NoticeTextRect(pane);
    std::string met;
    for (const char* name : kControlNames) {
        const QWidget* w = pane->findChild<QWidget*>(name);
        if (w == nullptr || !w->isVisible() || !w->geometry().intersects(text)) continue;
        met += std::string(name) + " at " + std::to_string(w->x()) + "," + std::to_string(w->y()) + " " +
               SizeText(w->size()) + "; ";
    }
    if (met.empty()) return met;
    return "a text at " + std::to_string(text.x()) + "," + std::to_string(text.y()) + " " + SizeText(text.size()) +
           " meets " + met;
}

// The pane's own paint, its children (the bar, the arrows, the top row) left out.
QImage OwnPaint(VideoWidget* pane) {
    QImage image(pane->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    pane->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

std::string RectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + SizeText(r.size());
}

// The pane's own paint while a notice holds the mark's text back (its veil and grey picture stay); the
// notice is taken down afterwards.
QImage OwnPaintWithoutTheText(VideoWidget* pane) {
    pane->ShowTheAutoHideMsgTip2(QStringLiteral("x"));
    const QImage without = OwnPaint(pane);
    pane->Notice()->hide();
    return without;
}

// Empty when every pixel of `with` (the pane's own paint with its mark's text) that differs from
// `without` (OwnPaintWithoutTheText: the same with the text held back) lies on the plate the paint
// placed the text on, and none in the bar's or an arrow's rectangle; otherwise where they lie.
std::string InkOffThePlate(VideoWidget* pane, const QImage& with, const QImage& without) {
    const QRect plate = pane->PaintedLiveMarkRect();
    if (pane->PaintedLiveMarkText().isEmpty()) return "no text painted";
    if (with.size() != without.size()) return "paints of two sizes";
    std::vector<std::pair<std::string, QRect>> controls;
    for (const char* name : kControlNames) controls.emplace_back(name, pane->findChild<QWidget*>(name)->geometry());
    int changed = 0, off = 0;
    QRect offBox;
    std::vector<int> under(controls.size(), 0);
    const size_t row = static_cast<size_t>(with.width()) * sizeof(QRgb);
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        if (std::memcmp(a, b, row) == 0) continue;
        for (int x = 0; x < with.width(); ++x) {
            if (a[x] == b[x]) continue;
            ++changed;
            if (!plate.contains(x, y)) {
                ++off;
                offBox |= QRect(x, y, 1, 1);
            }
            for (size_t i = 0; i < controls.size(); ++i) under[i] += controls[i].second.contains(x, y) ? 1 : 0;
        }
    }
    std::string fault;
    if (changed == 0) fault += "nothing painted for the text; ";
    if (off > 0)
        fault += std::to_string(off) + " of " + std::to_string(changed) + " pixels off the plate at " +
                 RectText(plate) + ", within " + RectText(offBox) + "; ";
    for (size_t i = 0; i < controls.size(); ++i)
        if (under[i] > 0) fault += std::to_string(under[i]) + " pixels under " + controls[i].first + "; ";
    return fault;
}

// InkOffThePlate for the mark the pane shows now; the pane is painted again as it was afterwards.
std::string MarkInkOffThePlate(VideoWidget* pane) {
    const QImage with = OwnPaint(pane);
    const QImage without = OwnPaintWithoutTheText(pane);
    if (OwnPaint(pane) != with) return "another paint once the notice has gone";
    return InkOffThePlate(pane, with, without);
}

// Empty when the text of the mark the pane shows now is painted clear of the bar and of each arrow,
// inside the pane and on its plate alone (MarkInkOffThePlate), whole or cut short with the whole text
// on the plate's tooltip, and the bar and every arrow show; otherwise what is wrong. The paint is the
// one a grab makes.
std::string MarkFault(VideoWidget* pane) {
    pane->grab();
    const QString whole = pane->LiveMarkText();
    const QString painted = pane->PaintedLiveMarkText();
    const QRect plate = pane->PaintedLiveMarkRect();
    if (whole.isEmpty()) return "no mark";
    if (painted.isEmpty()) return "no text painted for \"" + whole.toStdString() + "\"";
    std::string fault;
    if (painted != whole && pane->LiveMarkTip() != whole)
        fault +=
            "\"" + painted.toStdString() + "\" painted, the tooltip \"" + pane->LiveMarkTip().toStdString() + "\"; ";
    if (!pane->rect().contains(plate))
        fault += "a plate at " + std::to_string(plate.x()) + "," + std::to_string(plate.y()) + " " +
                 SizeText(plate.size()) + " out of the pane; ";
    for (const char* name : kControlNames) {
        const QWidget* w = pane->findChild<QWidget*>(name);
        if (w == nullptr || !w->isVisible()) {
            fault += std::string(name) + " does not show; ";
            continue;
        }
        if (w->geometry().intersects(plate))
            fault += "a plate at " + std::to_string(plate.x()) + "," + std::to_string(plate.y()) + " " +
                     SizeText(plate.size()) + " under " + name + " at " + std::to_string(w->x()) + "," +
                     std::to_string(w->y()) + " " + SizeText(w->size()) + "; ";
    }
    return fault + MarkInkOffThePlate(pane);
}

// Every mark a pane playing the camera `did` shows (each status of a lost camera, no pictures,
// unreadable pictures, refused pictures), in the language installed now, with the bar brought by the
// pointer moving over the picture and with the pointer resting on a bar button: what MarkFault finds,
// by mark; empty when nothing. The pane shows `picture` again afterwards.
std::string MarkFaults(VideoWidget* pane, const QString& did, const QImage& picture) {
    std::vector<std::pair<std::string, std::function<void()>>> marks;
    for (int status = JQP2P_STATUS_UNKNOWN; status < JQP2P_STATUS_CONNECTED; ++status)
        marks.emplace_back("status " + std::to_string(status), [=] { pane->slot_DeviceStatusChanged(did, status); });
    marks.emplace_back("no video", [=] { pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECTED); });
    marks.emplace_back("unreadable", [=] { pane->slot_videoPicturesUnreadable(did); });
    marks.emplace_back("refused", [=] { pane->slot_videoPicturesRefused(did, 20000, 20000); });
    std::string faults;
    for (const auto& mark : marks) {
        mark.second();
        // The notice the change brought has had its second.
        if (pane->Notice() != nullptr) pane->Notice()->hide();
        const QPoint middle(pane->width() / 2, pane->height() / 2);
        QCursor::setPos(pane->mapToGlobal(middle));
        QMouseEvent move(QEvent::MouseMove, middle, pane->mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(pane, &move);
        std::string fault = MarkFault(pane);
        if (!fault.empty()) faults += mark.first + ", pointer over the picture: " + fault + "\n";
        // Moved on to the play button (the button takes the moves) and resting there when the bar's
        // time is up: the bar stays.
        QWidget* button = pane->findChild<QWidget*>("btnPlayVideo");
        if (button == nullptr) return "no play button";
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        pane->OnHideCtrlBar();
        fault = MarkFault(pane);
        if (!fault.empty()) faults += mark.first + ", pointer on a bar button: " + fault + "\n";
    }
    // The pointer gone far from every window, its moves handled; then a move over the picture brings
    // the bar again, as before.
    QCursor::setPos(-10000, -10000);
    QCoreApplication::processEvents();
    const QPoint middle(pane->width() / 2, pane->height() / 2);
    QMouseEvent move(QEvent::MouseMove, middle, pane->mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &move);
    pane->slot_ReceiveOneQImageNotify(did, picture, 0);
    if (!pane->LiveMarkText().isEmpty()) faults += "the mark stays after a picture\n";
    return faults;
}

TEST_F(PaneTest, AWidePictureFillsRows87To311AndTheBorderMarksTheSelection) {
    const QString did = Add("PANEPAINT01");
    VideoWidget* pane = NewPane(0);
    ASSERT_EQ(pane->SetDID(did), 1);
    QSignalSpy played(pane, &VideoWidget::signal_didTheVideoPlayStatusChanged);
    ASSERT_EQ(pane->StartVideo(), 1);
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played.at(0).at(0).toBool());
    const QColor red(230, 20, 20);
    ASSERT_TRUE(FeedUntil(did, red, [&] {
        const QImage shown = pane->ShownImage();
        return !shown.isNull() && Near(shown.pixel(shown.width() / 2, shown.height() / 2), red);
    }));
    // Made at the pane's size: the paint only copies it.
    EXPECT_EQ(pane->ShownImage().size(), QSize(400, 225));
    EXPECT_EQ(pane->ShownImage().format(), QImage::Format_RGB32);

    for (bool selected : {false, true}) {
        pane->SetThePlayWndSelected(selected);
        const QImage img = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(400, 400));
        const QColor border = selected ? QColor(255, 255, 0) : QColor(128, 128, 128);
        const int x = 350;  // clear of the name label and the notice
        EXPECT_TRUE(Near(img.pixel(x, 0), border, 0)) << selected;
        EXPECT_TRUE(Near(img.pixel(x, 399), border, 0)) << selected;
        EXPECT_TRUE(Near(img.pixel(0, 200), border, 0)) << selected;
        EXPECT_TRUE(Near(img.pixel(399, 200), border, 0)) << selected;
        EXPECT_TRUE(Near(img.pixel(x, 86), Qt::black, 0));
        EXPECT_TRUE(Near(img.pixel(x, 87), red));
        EXPECT_TRUE(Near(img.pixel(x, 311), red));
        EXPECT_TRUE(Near(img.pixel(x, 312), Qt::black, 0));
        EXPECT_TRUE(Near(img.pixel(1, 200), red)) << "the picture spans the whole width";
    }

    // Stopped: the idle picture, and a late frame is dropped.
    EXPECT_EQ(pane->StopVideo(), 1);
    EXPECT_NE(pane->GetVideoStatus(), 2);
    pane->slot_ReceiveOneQImageNotify(did, QImage(1280, 720, QImage::Format_RGB888), 0);
    const QImage idle = pane->grab().toImage();
    EXPECT_FALSE(Near(idle.pixel(200, 200), red));
}

// The widest of the quality button's three texts in the language installed now, in its font.
int WidestQualityText(MenuButton* quality) {
    quality->ensurePolished();
    int widest = 0;
    for (const char* text : {"High", "Middle", "Low"})
        widest = std::max(widest, quality->fontMetrics().horizontalAdvance(VideoWidget::tr(text)));
    return widest;
}

// The room the quality button's style gives its text.
int QualityTextRoom(MenuButton* quality) {
    QStyleOptionButton option;
    option.initFrom(quality);
    option.rect = quality->rect();
    option.text = quality->text();
    return quality->style()->subElementRect(QStyle::SE_PushButtonContents, &option, quality).width();
}

TEST_F(PaneTest, TheBarTakesItsSizesFromThePaneWidth) {
    VideoWidget* pane = NewPane(0);
    QWidget* bar = pane->findChild<QWidget*>("VideoPlayerMenuControlBarBgWidget");
    ASSERT_NE(bar, nullptr);
    auto* quality = pane->findChild<MenuButton*>("btnVideoQuality");
    struct Case {
        int width, side, bar, quality;
    } cases[] = {{400, 30, 320, 60}, {200, 16, 160, 32}, {45, 3, 33, 6}};
    for (const Case& c : cases) {
        pane->resize(c.width, 300);
        QCoreApplication::processEvents();
        // Two buttons wide, unless the quality text needs more.
        const brqpane::BarSizes s = brqpane::BarSizesForWidth(c.width, WidestQualityText(quality));
        EXPECT_EQ(s.side, c.side) << c.width;
        EXPECT_EQ(s.qualityWidth, std::max(c.quality, std::min(WidestQualityText(quality) + brqpane::kQualityTextRoom,
                                                               c.width - 8 * c.side)))
            << c.width;
        EXPECT_EQ(bar->size(), QSize(s.barWidth, c.side)) << c.width;
        EXPECT_EQ(Button(pane, "btnRecordVideo")->size(), QSize(c.side, c.side)) << c.width;
        EXPECT_EQ(quality->size(), QSize(s.qualityWidth, c.side)) << c.width;
        EXPECT_EQ(Button(pane, "btnPTZUp")->size(), QSize(c.side, c.side)) << c.width;
    }
    pane->resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->size(), QSize(320, 30));
    EXPECT_EQ(quality->size(), QSize(60, 30));
    EXPECT_FALSE(bar->isVisible()) << "hidden until a mouse move over a playing pane";
}

// The quality button's text, each of the three, in each language, in the smallest panes (the 3x3
// grid of the smallest window as this machine's fonts make it, and as other fonts made it in
// German and in Russian), a 2x2 one and a large one: whole within the room its style gives it, and
// the bar, shown by a mouse move, whole within the pane. The button follows a language change.
TEST_F(PaneTest, TheQualityTextShowsWholeInEveryLanguage) {
    const QString did = Add("PANEQUALTXT");
    VideoWidget* pane = NewPane(0, QSize(259, 95));
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    auto* quality = pane->findChild<MenuButton*>("btnVideoQuality");
    QWidget* bar = pane->findChild<QWidget*>("VideoPlayerMenuControlBarBgWidget");
    ASSERT_TRUE(quality && bar);
    const QList<QAction*> items = quality->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    int grown = 0;
    for (int language = 0; language < 10; ++language) {
        const uitest::Translation translation(language);
        ASSERT_TRUE(translation.loaded()) << language;
        for (const QSize& size : {QSize(259, 95), QSize(265, 92), QSize(268, 92), QSize(389, 143), QSize(1208, 682)}) {
            pane->resize(size);
            QMouseEvent move(QEvent::MouseMove, QPoint(size.width() / 2, size.height() / 2),
                             pane->mapToGlobal(QPoint(size.width() / 2, size.height() / 2)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(pane, &move);
            QCoreApplication::processEvents();
            ASSERT_TRUE(bar->isVisible());
            const int side = brqpane::BarSizesForWidth(size.width()).side;
            if (quality->width() > 2 * side) ++grown;
            for (QAction* item : items) {
                item->trigger();
                SCOPED_TRACE("language " + std::to_string(language) + ", " + SizeText(size) + ": " +
                             quality->text().toStdString());
                EXPECT_EQ(quality->text(), item->text());
                EXPECT_GE(QualityTextRoom(quality), quality->fontMetrics().horizontalAdvance(quality->text()));
                EXPECT_TRUE(pane->rect().contains(bar->geometry()));
                EXPECT_TRUE(bar->rect().contains(quality->geometry()));
            }
            // The arrows, placed again with the bar in the language shown, stay whole and clear of it.
            for (const char* name : {"btnPTZUp", "btnPTZDown", "btnPTZLeft", "btnPTZRight"}) {
                const QWidget* arrow = pane->findChild<QWidget*>(name);
                ASSERT_NE(arrow, nullptr) << name;
                EXPECT_TRUE(pane->rect().contains(arrow->geometry())) << name;
                EXPECT_FALSE(arrow->geometry().intersects(bar->geometry())) << name;
            }
        }
    }
    // Some languages' texts are longer than two buttons of the smallest panes.
    EXPECT_GT(grown, 0);
    pane->StopVideo();
}

constexpr int kChinese = 0;
constexpr int kEnglish = 1;
constexpr int kRussian = 8;

// The image parameters of the last request sent to the camera.
MSG_GET_CAMERA_PARAM_RESP LastImageParams(const QString& did) {
    MSG_GET_CAMERA_PARAM_RESP sent{};
    for (const fakelink::Call& c : fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_SET_CAMERA_PARAM_REQ))
        if (c.did == did.toStdString() && c.bytes.size() == sizeof sent)
            std::memcpy(&sent, c.bytes.data(), sizeof sent);
    return sent;
}

// Russian, then Chinese while the camera plays: the quality button and its items speak Chinese,
// and each item still sends its resolution; back in Russian the button shows the last choice in
// Russian. While recording a choice is refused with its notice and sends nothing.
TEST_F(PaneTest, TheQualityMenuChoosesByItemAndFollowsTheLanguage) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(kEnglish); }
    } back;
    SetLanguage(kRussian);
    const QString did = Add("PANEQUALITY", {4, 2, 1});
    VideoWidget* pane = NewPane(0);
    pane->SetDID(did);
    ASSERT_EQ(pane->StartVideo(), 1);
    auto* quality = pane->findChild<MenuButton*>("btnVideoQuality");
    ASSERT_NE(quality, nullptr);
    const QString russianMiddle = VideoWidget::tr("Middle");
    ASSERT_NE(russianMiddle, QString("Middle")) << "the Russian translation is loaded";
    EXPECT_EQ(quality->text().toStdString(), russianMiddle.toStdString());

    SetLanguage(kChinese);
    ASSERT_NE(VideoWidget::tr("Middle"), QString("Middle")) << "the Chinese translation is loaded";
    ASSERT_NE(VideoWidget::tr("Middle"), russianMiddle);
    EXPECT_EQ(quality->text().toStdString(), VideoWidget::tr("Middle").toStdString());
    const QList<QAction*> items = quality->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    // The camera offers [4, 2, 1]: High takes the last, Middle the second, Low the first.
    struct Case {
        int item;
        const char* text;
        int code;
    } cases[] = {{2, "Low", 4}, {0, "High", 1}, {1, "Middle", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(items[c.item]->text().toStdString(), VideoWidget::tr(c.text).toStdString());
        const size_t before = CountSendMsgOf(did, JQP2P_MSG_SET_CAMERA_PARAM_REQ);
        items[c.item]->trigger();
        ASSERT_EQ(CountSendMsgOf(did, JQP2P_MSG_SET_CAMERA_PARAM_REQ), before + 1) << "the choice sent nothing";
        const MSG_GET_CAMERA_PARAM_RESP sent = LastImageParams(did);
        EXPECT_EQ(sent.nMask, JQP2P_CAMERA_PARAM_RESOLUTION);
        EXPECT_EQ(sent.nResolution, c.code);
        EXPECT_EQ(quality->text().toStdString(), VideoWidget::tr(c.text).toStdString());
    }

    SetLanguage(kRussian);
    EXPECT_EQ(quality->text().toStdString(), russianMiddle.toStdString());
    EXPECT_EQ(items[2]->text().toStdString(), VideoWidget::tr("Low").toStdString());

    Button(pane, "btnRecordVideo")->click();
    ASSERT_EQ(Camera(did)->GetVideoRecordStatus(), 2);
    const size_t before = CountSendMsgOf(did, JQP2P_MSG_SET_CAMERA_PARAM_REQ);
    items[0]->trigger();
    EXPECT_EQ(CountSendMsgOf(did, JQP2P_MSG_SET_CAMERA_PARAM_REQ), before);
    EXPECT_EQ(quality->text().toStdString(), russianMiddle.toStdString());
    EXPECT_EQ(NoticeText(pane).toStdString(),
              VideoWidget::tr("You cannot change the video quality when recording!").toStdString());
    pane->StopVideo();
}

// The arrows sit at the middle of the pane's edges and the camera's name takes its share of the top
// row, whether or not the empty labels around them are shown.
TEST_F(PaneTest, TheArrowsSitAtTheMiddleOfTheEdges) {
    const QString did = Add("PANEARROW01");
    VideoWidget* pane = NewPane(0, QSize(400, 300));
    pane->SetDID(did);
    ASSERT_EQ(pane->StartVideo(), 1);
    QMouseEvent e(QEvent::MouseMove, QPoint(200, 150), pane->mapToGlobal(QPoint(200, 150)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &e);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Button(pane, "btnPTZUp")->isVisible());
    const QRect up = Button(pane, "btnPTZUp")->geometry(), down = Button(pane, "btnPTZDown")->geometry();
    const QRect left = Button(pane, "btnPTZLeft")->geometry(), right = Button(pane, "btnPTZRight")->geometry();
    EXPECT_LE(std::abs(up.center().x() - 200), 1);
    EXPECT_LE(std::abs(down.center().x() - 200), 1);
    EXPECT_EQ(left.left(), 0);
    EXPECT_EQ(right.right(), 399);
    EXPECT_EQ(left.center().y(), right.center().y());
    EXPECT_LT(up.bottom(), left.top());
    EXPECT_LT(left.bottom(), down.top());
    // Top row: the recording mark hidden, the name has four of the eight shares that are left.
    QLabel* name = pane->findChild<QLabel*>("LabelTopCameraName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x(), 0);
    EXPECT_LE(std::abs(name->width() - 200), 1);
    pane->StopVideo();
}

TEST_F(PaneTest, AMouseMoveShowsTheBarOnlyOverAPlayingPane) {
    const QString did = Add("PANEHOVER01");
    VideoWidget* pane = NewPane(0);
    pane->SetDID(did);
    QWidget* bar = pane->findChild<QWidget*>("VideoPlayerMenuControlBarBgWidget");
    QWidget* up = Button(pane, "btnPTZUp");
    auto move = [pane](QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane, &e);
    };
    move(QPoint(100, 100));
    EXPECT_FALSE(bar->isVisible()) << "idle pane";
    EXPECT_FALSE(up->isVisible());
    ASSERT_EQ(pane->StartVideo(), 1);
    move(QPoint(120, 120));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(up->isVisible());
    EXPECT_FALSE(Button(pane, "btnMiddleStartStop")->isVisible());
    pane->StopVideo();
}

TEST_F(PaneTest, AfterALostConnectionThePaneAsksAgainAndRecordsIntoANewFile) {
    const QString did = Add("PANERECON01");
    VideoWidget* pane = NewPane(0);
    pane->SetDID(did);
    ASSERT_EQ(pane->StartVideo(), 1);
    Button(pane, "btnRecordVideo")->click();
    const QString folder = Registry()->GetRecordAndImageDirPath() + "/" + did;
    // The writer makes its file with the first frame it is given.
    ASSERT_TRUE(FeedUntil(did, Qt::green, [&] { return CountFiles(folder, "*.mp4") == 1; }));
    EXPECT_EQ(PictureName(Button(pane, "btnRecordVideo")), QString("btn_record_checked22.png"));
    auto* quality = pane->findChild<MenuButton*>("btnVideoQuality");
    EXPECT_FALSE(quality->isEnabled());
    auto* mark = pane->findChild<QLabel*>("LabelTopLeftIcon");
    EXPECT_TRUE(mark->isVisibleTo(pane));

    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_DISCONNECTED));
    ASSERT_TRUE(jqtest::WaitFor([&] { return PictureName(Button(pane, "btnRecordVideo")) == "btn_record.png"; }));
    EXPECT_TRUE(quality->isEnabled());
    EXPECT_FALSE(mark->isVisibleTo(pane));
    EXPECT_EQ(Camera(did)->GetVideoRecordStatus(), 5);
    EXPECT_EQ(Camera(did)->GetVideoStatus(), 2) << "a lost connection stops only the recording";

    const size_t before = CountSendMsgOf(did, JQP2P_MSG_START_VIDEO);
    ASSERT_TRUE(fakelink::DeliverStatus(did.toStdString(), JQP2P_STATUS_CONNECTED));
    // The camera itself asks once again; the pane asks as well.
    EXPECT_TRUE(jqtest::WaitFor([&] { return CountSendMsgOf(did, JQP2P_MSG_START_VIDEO) >= before + 2; }));
    EXPECT_TRUE(FeedUntil(did, Qt::green, [&] { return CountFiles(folder, "*.mp4") == 2; }));
    EXPECT_EQ(Camera(did)->GetVideoRecordStatus(), 2);
    EXPECT_EQ(PictureName(Button(pane, "btnRecordVideo")), QString("btn_record_checked22.png"));
    EXPECT_FALSE(quality->isEnabled());
    EXPECT_EQ(pane->GetConnectStatus(), JQP2P_STATUS_CONNECTED);
    pane->StopVideo();
}

TEST_F(PaneTest, ARelayLimitArmedForOneCameraDoesNotStopTheNextOne) {
    VideoWidget::SetRelayTimeLimitMs(300);
    const QString a = Add("PANERELAYA1");
    const QString b = Add("PANERELAYB1");
    const QString c = Add("PANERELAYC1");
    for (const QString& relayed : {a, c}) {
        const int32_t mode = 1;
        ASSERT_TRUE(fakelink::DeliverAnswer(relayed.toStdString(), JQP2P_MSG_CONNECT_MODE, &mode, sizeof mode));
        ASSERT_TRUE(jqtest::WaitFor([&] { return Camera(relayed)->GetCameraConnectMode() == 1; }));
    }
    VideoWidget* first = NewPane(0);
    first->SetDID(a);
    ASSERT_EQ(first->StartVideo(), 1);
    // Stopped and rebound before A's limit fires: it must leave B alone.
    first->StopVideo();
    first->SetDID(b);
    ASSERT_EQ(first->StartVideo(), 1);

    // C's limit, armed later, fires after A's would have.
    VideoWidget* second = NewPane(1);
    second->SetDID(c);
    QSignalSpy stopped(second, &VideoWidget::signal_didTheVideoPlayStatusChanged);
    ASSERT_EQ(second->StartVideo(), 1);
    ASSERT_TRUE(jqtest::WaitFor([&] { return Camera(c)->GetVideoStatus() == 5; }, 30000));
    EXPECT_EQ(stopped.size(), 2);
    EXPECT_FALSE(stopped.last().at(0).toBool());
    EXPECT_EQ(Camera(b)->GetVideoStatus(), 2) << "A's limit stopped B";
    EXPECT_TRUE(first->IsThePlayWndHasVideoPlaying());
    first->StopVideo();
}

TEST_F(PaneTest, ARecordingThatCannotStartIsShownAsFailed) {
    const QString did = Add("PANERECFAIL");
    VideoWidget* pane = NewPane(0);
    pane->SetDID(did);
    ASSERT_EQ(pane->StartVideo(), 1);
    const QString saved = Registry()->GetRecordAndImageDirPath();
    // A plain file where the record folder should be: the camera's folder cannot be made.
    const QString blocker = uitest::resTree()->root() + "/not-a-folder";
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Registry()->SetRecordAndImageDirPath(blocker + "/rec");
    Button(pane, "btnRecordVideo")->click();
    Registry()->SetRecordAndImageDirPath(saved);
    EXPECT_EQ(Camera(did)->GetVideoRecordStatus(), 5);
    EXPECT_EQ(PictureName(Button(pane, "btnRecordVideo")), QString("btn_record.png"));
    EXPECT_TRUE(pane->findChild<MenuButton*>("btnVideoQuality")->isEnabled());
    EXPECT_FALSE(pane->findChild<QLabel*>("LabelTopLeftIcon")->isVisibleTo(pane));
    ASSERT_NE(pane->Notice(), nullptr);
    EXPECT_TRUE(pane->Notice()->isVisible());
    pane->StopVideo();
}

TEST_F(PaneTest, ARefusedTalkTurnsTheTalkButtonOffWithANotice) {
    const QString did = Add("PANETALK001");
    VideoWidget* pane = NewPane(0);
    pane->SetDID(did);
    pane->SetTheStartTalkButtonStyle(true);
    pane->slot_talkRequestStatusChanged(did, 1, 0);
    EXPECT_EQ(PictureName(Button(pane, "btnTalk")), QString("btn_talk.png"));
    ASSERT_NE(pane->Notice(), nullptr);
    EXPECT_TRUE(pane->Notice()->isVisible());
    const QRect placed = pane->Notice()->geometry();
    EXPECT_EQ(placed.left(), 100) << "centred";
    EXPECT_EQ(placed.width(), 200);
    EXPECT_EQ(placed.bottom(), 400 - 40 - 1) << "near the pane's bottom";
    EXPECT_GE(placed.height(), 40);
    // The busy answer takes several lines: its box grows upwards to hold them.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(NoticeCut(pane), "");
}

TEST_F(PaneTest, ButtonsOfADisconnectedCameraOnlySayWhy) {
    const QString did = Add("PANEDOWN001");
    VideoWidget* pane = NewPane(0);
    pane->SetDID(did);
    Camera(did)->DisconnectToDevice();
    Button(pane, "btnRecordVideo")->click();
    EXPECT_EQ(pane->GetConnectStatus(), JQP2P_STATUS_DISCONNECTED);
    ASSERT_NE(pane->Notice(), nullptr);
    EXPECT_TRUE(pane->Notice()->isVisible());
    EXPECT_EQ(Camera(did)->GetVideoRecordStatus(), 5);
}

// Notices in turn over one playing pane, in several orders, at sizes from a 3x3 cell of the
// smallest window to one camera in the default window: each box holds its own text, whatever box
// the notice before it had.
TEST_F(PaneTest, EachNoticeBoxHoldsItsOwnTextAfterAnyOther) {
    enum Kind { Status, Talk, Failure };
    const char* const names[] = {"status", "talk", "failure"};
    const QString texts[] = {
        QBRQCamera::GetDeviceStatusStringByValue(JQP2P_STATUS_UNKNOWN),
        VideoWidget::tr("Start talk failed! Please wait a monment for someone are using the talk"),
        VideoWidget::tr("Recording stopped!") + "\n" + VideoWidget::tr("The disk is full."),
    };
    const QString did = Add("PANENOTICES");
    auto show = [&did](VideoWidget* pane, Kind kind) {
        switch (kind) {
        case Status: pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_UNKNOWN); break;
        case Talk: pane->slot_talkRequestStatusChanged(did, brq::kTalkRequestBusy, 0); break;
        case Failure: pane->slot_videoRecordFailed(static_cast<int>(brq::MediaFailure::DiskFull)); break;
        }
    };
    const std::vector<Kind> orders[] = {
        {Status, Talk, Failure},
        {Talk, Failure, Status},
        {Failure, Status, Talk},
        {Status, Failure, Talk},
    };
    for (const QSize& size : {QSize(259, 95), QSize(320, 200), QSize(1208, 682)}) {
        for (const std::vector<Kind>& order : orders) {
            VideoWidget* pane = NewPane(0, size);
            ASSERT_EQ(pane->SetDID(did), 1);
            ASSERT_EQ(pane->StartVideo(), 1);
            std::string shown = SizeText(size) + ":";
            for (Kind kind : order) {
                shown += std::string(" ") + names[kind];
                SCOPED_TRACE(shown);
                show(pane, kind);
                // The box lays itself out as the event loop's next pass does; no timer runs here.
                QCoreApplication::sendPostedEvents();
                ASSERT_EQ(NoticeText(pane).toStdString(), texts[kind].toStdString());
                EXPECT_EQ(NoticeCut(pane), "");
            }
            EXPECT_EQ(pane->StopVideo(), 1);
            panes.clear();
        }
    }
}

struct Notice {
    std::function<void(VideoWidget*)> show;
    QString text;
};

// Each notice a pane gives, in the language installed now: how the pane comes to show it, and its
// text.
std::vector<Notice> AllNotices() {
    std::vector<Notice> all;
    for (const char* talk : {"Start talk succeed!", "Start talk failed!",
                             "Start talk failed! Please wait a monment for someone are using the talk"}) {
        const QString text = VideoWidget::tr(talk);
        all.push_back({[text](VideoWidget* pane) { pane->ShowTheAutoHideMsgTip(text); }, text});
    }
    QStringList others = {VideoWidget::tr("Camera connect succeed!"), VideoWidget::tr("Camera disconnected!"),
                          VideoWidget::tr("You cannot change the video quality when recording!")};
    for (int status = JQP2P_STATUS_UNKNOWN; status <= JQP2P_STATUS_CONNECTED; ++status)
        others << QBRQCamera::GetDeviceStatusStringByValue(status);
    const QString why[] = {QString(),
                           VideoWidget::tr("The folder is missing."),
                           VideoWidget::tr("The folder is not writable."),
                           VideoWidget::tr("The disk is full."),
                           VideoWidget::tr("The file cannot be written."),
                           VideoWidget::tr("No picture yet.")};
    // A failed snapshot or record start: what failed, and why on a second line.
    for (const char* what : {"Snapshot failed!", "Start record failed!"})
        for (const QString& reason : why)
            others << (reason.isEmpty() ? VideoWidget::tr(what) : VideoWidget::tr(what) + "\n" + reason);
    // A granted talk whose microphone cannot start: what failed, and why.
    for (const char* reason : {"No microphone was found.", "The microphone is in use or access to it is refused."})
        others << VideoWidget::tr("Start talk failed!") + "\n" + VideoWidget::tr(reason);
    for (const QString& text : others)
        all.push_back({[text](VideoWidget* pane) { pane->ShowTheAutoHideMsgTip2(text); }, text});
    for (int reason = 0; reason <= static_cast<int>(brq::MediaFailure::NoPicture); ++reason) {
        const QString stopped = VideoWidget::tr("Recording stopped!");
        const QString text = why[reason].isEmpty() ? stopped : stopped + "\n" + why[reason];
        all.push_back({[reason](VideoWidget* pane) { pane->slot_videoRecordFailed(reason); }, text});
    }
    return all;
}

// Every notice a pane gives, in each of the ten languages, over a pane of the 3x3 grid of the
// smallest window (as this machine's fonts make it, and as other fonts made it in German and in
// Russian) and over one camera in the default window: the box holds its whole text with its
// padding, its edges and corners inside the pane, and a word wider than the box (a long compound, a
// size) goes on over lines instead of being cut.
TEST_F(PaneTest, EveryNoticeInEveryLanguageShowsWholeInTheSmallestPane) {
    const QString did = Add("PANEWORDS01");
    for (const QSize& size : {QSize(259, 95), QSize(268, 92), QSize(265, 92), QSize(1208, 682)}) {
        VideoWidget* pane = NewPane(0, size);
        ASSERT_EQ(pane->SetDID(did), 1);
        const NoticeHold hold(pane);
        for (int language = 0; language < 10; ++language) {
            const uitest::Translation translation(language);
            ASSERT_TRUE(translation.loaded()) << language;
            ASSERT_EQ(pane->StartVideo(), 1);
            for (const Notice& n : AllNotices()) {
                SCOPED_TRACE(SizeText(size) + " language " + std::to_string(language) + ": " + n.text.toStdString());
                n.show(pane);
                QCoreApplication::sendPostedEvents();
                ASSERT_EQ(NoticeText(pane).toStdString(), n.text.toStdString());
                EXPECT_EQ(NoticeCut(pane), "");
            }
            EXPECT_EQ(pane->StopVideo(), 1);
        }
        panes.clear();
    }
}

// Posted layout requests and the resizes they make, handled until none are left to make.
void SettleLayouts() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The heights of the grid's rows and the widths of its columns, as its layout gives them.
std::string GridCells(MultiVideoWidget* grid) {
    auto* cells = qobject_cast<QGridLayout*>(grid->layout());
    if (cells == nullptr) return "no grid layout";
    std::string rows = "rows";
    std::string columns = ", columns";
    for (int r = 0; r < grid->GetRows(); ++r) rows += (r ? "/" : " ") + std::to_string(cells->cellRect(r, 0).height());
    for (int c = 0; c < grid->GetColumns(); ++c)
        columns += (c ? "/" : " ") + std::to_string(cells->cellRect(0, c).width());
    return rows + columns;
}

// The main window built in each language, at the size it starts with, at its smallest and a few rows
// above (988x450, unless that is smaller), its live page in each layout, the camera playing (with a
// picture) in one pane of each row in turn: the bar that pane shows under the pointer changes no row's
// height and no column's width of the grid, and lies within the pane; every notice shows whole with its
// margin over each pane size the 3x3 grid makes, the bar shown, its text clear of the bar and of every
// arrow that shows (what makes way for it comes back once it has gone); in every pane, every mark's
// text is painted on its plate alone, clear of the bar and the arrows, which all show.
TEST_F(PaneTest, APanesBarKeepsTheGridsRowsAndColumnsAndEveryNoticeWhole) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(kEnglish); }
    } back;
    const QString did = Add("PANEGRIDBAR");
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(40, 80, 200));
    for (int language = 0; language < 10; ++language) {
        SetLanguage(language);
        // Built in the language: its texts decide the window's smallest size.
        MainWidget window(nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, jqtest::Scaled(5000)));
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "slot_webHomePageButtonClicked", Q_ARG(int, 1)));
        auto* page = window.findChild<QFormVideoManager*>();
        ASSERT_NE(page, nullptr);
        page->slot_bottomVideoTypeWidgetButtonClicked(QFormVideoManager::PageLive);
        MultiVideoWidget* grid = page->videoGrid();
        const QSize started = window.size();
        std::set<std::pair<int, int>> noticed;     // the pane sizes whose notices were checked
        std::set<std::tuple<int, int, int>> done;  // the layouts and window sizes checked
        // The window a few rows above its smallest, as other fonts made the smallest.
        for (const QSize& size : {started, QSize(1, 1), QSize(988, 450)}) {
            for (int button : {0, 1, 2}) {
                page->slot_bottomVideoWndSwitchWidgetButtonClicked(button);
                SettleLayouts();
                // (1, 1): the smallest the window takes with this layout.
                window.resize(size);
                SettleLayouts();
                if (size == QSize(1, 1)) {
                    ASSERT_EQ(window.size(), window.minimumSize());
                }
                if (!done.insert({button, window.width(), window.height()}).second) continue;
                const int side = grid->GetRows();
                for (int row = 0; row < side; ++row) {
                    const int index = row * side + row;
                    grid->StopAllVideoPlay();
                    ASSERT_TRUE(grid->StartVideoPlayInPane(index, did));
                    VideoWidget* pane = grid->Pane(index);
                    pane->slot_ReceiveOneQImageNotify(did, picture, 0);
                    SettleLayouts();
                    const std::string without = GridCells(grid);
                    QWidget* bar = pane->findChild<QWidget*>("VideoPlayerMenuControlBarBgWidget");
                    ASSERT_NE(bar, nullptr);
                    ASSERT_FALSE(bar->isVisible());
                    const QPoint at(pane->width() / 2, pane->height() / 2);
                    QMouseEvent move(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                     Qt::NoModifier);
                    QCoreApplication::sendEvent(pane, &move);
                    SettleLayouts();
                    ASSERT_TRUE(bar->isVisible());
                    SCOPED_TRACE("language " + std::to_string(language) + ", window " + SizeText(window.size()) + ", " +
                                 std::to_string(side) + "x" + std::to_string(side) + ", bar in row " +
                                 std::to_string(row + 1) + ", pane " + SizeText(pane->size()));
                    EXPECT_EQ(GridCells(grid), without) << "the grid with the bar shown, against without it";
                    EXPECT_TRUE(pane->rect().contains(bar->geometry()));
                    EXPECT_EQ(MarkFaults(pane, did, picture), "");
                    // The 3x3 grid makes the window's smallest panes.
                    if (side == 3 && noticed.insert({pane->width(), pane->height()}).second) {
                        const NoticeHold hold(pane);
                        int besideTheBar = 0;
                        for (const Notice& n : AllNotices()) {
                            SCOPED_TRACE(n.text.toStdString());
                            n.show(pane);
                            QCoreApplication::sendPostedEvents();
                            ASSERT_EQ(NoticeText(pane).toStdString(), n.text.toStdString());
                            EXPECT_EQ(NoticeCut(pane), "");
                            EXPECT_EQ(NoticeTextCovered(pane), "");
                            if (bar->isVisible()) ++besideTheBar;
                            // The bar again for the next notice.
                            QCoreApplication::sendEvent(pane, &move);
                        }
                        // The notices the pane holds beside the bar show with it.
                        EXPECT_GT(besideTheBar, 0);
                        pane->Notice()->hide();
                        EXPECT_TRUE(bar->isVisible());
                        for (const char* name : {"btnPTZUp", "btnPTZDown", "btnPTZLeft", "btnPTZRight"})
                            EXPECT_TRUE(pane->findChild<QWidget*>(name)->isVisible()) << name;
                    }
                    // The pointer rests: the bar goes, as after its time.
                    pane->OnHideCtrlBar();
                    SettleLayouts();
                    EXPECT_FALSE(bar->isVisible());
                    EXPECT_EQ(GridCells(grid), without);
                }
            }
        }
        grid->StopAllVideoPlay();
    }
}

// Panes as wide as those of each grid of the window at its smallest width (3x3, 2x2 and 1x1) and of every
// second height from one that holds the bar and the arrows over each other to 200 px, in every language:
// each of the longer marks (a timeout, no video, unreadable, too costly, refused) is painted on its plate
// alone, clear of the bar and the arrows (MarkInkOffThePlate). A text whose lines break otherwise at
// another width than the one it was measured in spills from its plate at some of these sizes.
TEST_F(PaneTest, EveryMarkIsPaintedOnItsPlateInPanesOfEveryHeight) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(kEnglish); }
    } back;
    const QString did = Add("PANEHEIGHTS");
    VideoWidget* pane = NewPane(0, QSize(259, 95));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
    const NoticeHold hold(pane);
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(40, 80, 200));
    const std::vector<std::pair<const char*, std::function<void()>>> marks = {
        {"timeout", [&] { pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECT_TIMEOUT); }},
        {"no video", [&] { pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECTED); }},
        {"unreadable", [&] { pane->slot_videoPicturesUnreadable(did); }},
        {"too costly", [&] { pane->slot_videoPicturesTooCostly(did); }},
        {"refused", [&] { pane->slot_videoPicturesRefused(did, 20000, 20000); }},
    };
    int checked = 0;
    for (int language = 0; language < 10; ++language) {
        SetLanguage(language);
        for (int width : {259, 389, 778}) {
            for (int height = 86; height <= 200; height += 2) {
                pane->resize(width, height);
                // Live again, then lost: each mark in turn, over the same grey picture and veil.
                pane->slot_ReceiveOneQImageNotify(did, picture, 0);
                pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_DISCONNECTED);
                const QImage without = OwnPaintWithoutTheText(pane);
                for (const auto& mark : marks) {
                    mark.second();
                    pane->Notice()->hide();
                    const std::string fault = InkOffThePlate(pane, OwnPaint(pane), without);
                    ++checked;
                    if (!fault.empty())
                        ADD_FAILURE() << "language " << language << ", " << width << "x" << height << ", " << mark.first
                                      << ": " << fault;
                }
            }
        }
    }
    EXPECT_EQ(checked, 10 * 3 * 58 * 5);
    pane->StopVideo();
}

// The last pan-tilt command sent to the camera, -1 for none.
int LastPtzCommand(const QString& did) {
    int command = -1;
    for (const fakelink::Call& c : fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_PTZ_CONTROL_REQ))
        if (c.did == did.toStdString() && c.bytes.size() == sizeof(MSG_PTZ_CONTROL_REQ))
            command = static_cast<uint8_t>(c.bytes[0]);
    return command;
}

// The pan-tilt commands other than a stop sent to the camera.
size_t PtzMoves(const QString& did) {
    size_t moves = 0;
    for (const fakelink::Call& c : fakelink::Calls(fakelink::Call::SendMsg, JQP2P_MSG_PTZ_CONTROL_REQ))
        if (c.did == did.toStdString() && c.bytes.size() == sizeof(MSG_PTZ_CONTROL_REQ) &&
            static_cast<uint8_t>(c.bytes[0]) != JQP2P_PTZ_STOP)
            ++moves;
    return moves;
}

// The tooltip windows that show now.
std::vector<QWidget*> ShownTips() {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible()) shown.push_back(w);
    return shown;
}

// The texts of the tooltips that show now, for a message.
std::string ShownTipTexts() {
    std::string texts;
    for (QWidget* w : ShownTips()) {
        const auto* label = qobject_cast<QLabel*>(w);
        texts += "\"" + (label != nullptr ? label->text().toStdString() : std::string("?")) + "\" at " +
                 RectText(w->geometry()) + "; ";
    }
    return texts;
}

// The pointer moves to `at` in the pane, as the window system moves it (the pane and its children hear
// their enter, leave and move events).
void PointerTo(VideoWidget* pane, QPoint at) {
    QCursor::setPos(pane->mapToGlobal(at));
    QCoreApplication::processEvents();
}

// The pointer rests at `at`: the tooltip request the application then sends to the widget under it,
// which passes it on to its parent when it has no tooltip of its own.
void RestAt(VideoWidget* pane, QPoint at) {
    PointerTo(pane, at);
    const QPoint global = pane->mapToGlobal(at);
    QWidget* under = pane->childAt(at);
    QWidget* target = under != nullptr ? under : pane;
    QHelpEvent help(QEvent::ToolTip, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &help);
}

// A click at `at` in the pane: on a tooltip window there that takes input (which then has it: nothing
// beneath hears it), else through the pane's window to the widget under it. False when a tooltip took it.
bool ClickAt(VideoWidget* pane, QPoint at) {
    const QPoint global = pane->mapToGlobal(at);
    for (QWidget* tip : ShownTips())
        if (!tip->windowFlags().testFlag(Qt::WindowTransparentForInput) && tip->geometry().contains(global))
            return false;
    QTest::mousePress(pane->windowHandle(), Qt::LeftButton, {}, pane->mapTo(pane->window(), at));
    QTest::mouseRelease(pane->windowHandle(), Qt::LeftButton, {}, pane->mapTo(pane->window(), at));
    return true;
}

// The pointer away from every window and no mouse button held, as the application knows them. A
// button an earlier test left down (a double click without its release) makes every move a drag that
// the pane under the pointer never hears; and a move to where the application last heard of the
// pointer is no move to it (a press or release sent to a window moves the application's pointer, not
// the screen's, so a move of the screen's pointer there may be one the application drops).
void PointerAwayWithNoButtonHeld(VideoWidget* pane) {
    const QPoint corner(1, 1);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (QGuiApplication::mouseButtons().testFlag(button))
            QTest::mouseRelease(pane->windowHandle(), button, {}, corner);
    QTest::mouseMove(pane->windowHandle(), corner);
    QCursor::setPos(-10000, -10000);
    QCoreApplication::processEvents();
}

// The smallest panes of the 3x3 grid (as this machine's fonts make them, and as other fonts made them
// in German and in Russian), in every language, with a mark cut short (pictures refused for their size,
// unreadable, too costly) and the bar shown: the pointer resting on each arrow and each bar button shows
// no tooltip; resting on the mark's plate shows the whole text, over none of them; from there onto the
// down arrow, the tooltip goes at once, and every click on the arrow reaches the camera.
TEST_F(PaneTest, AMarksTooltipShowsOnItsPlateAloneAndLeavesTheControlsTheirClicks) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(kEnglish); }
    } back;
    const QString did = Add("PANEMARKTIP");
    VideoWidget* pane = NewPane(0, QSize(259, 95));
    // With room above it on the screen, as a pane of the grid has.
    pane->move(40, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
    PointerAwayWithNoButtonHeld(pane);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    const NoticeHold hold(pane);
    ASSERT_EQ(pane->SetDID(did), 1);
    const std::vector<std::pair<const char*, std::function<void()>>> marks = {
        {"refused", [&] { pane->slot_videoPicturesRefused(did, 20000, 20000); }},
        {"unreadable", [&] { pane->slot_videoPicturesUnreadable(did); }},
        {"too costly", [&] { pane->slot_videoPicturesTooCostly(did); }},
    };
    std::vector<QWidget*> controls;
    for (const char* name : {"btnPTZUp", "btnPTZDown", "btnPTZLeft", "btnPTZRight"})
        controls.push_back(pane->findChild<QWidget*>(name));
    for (QWidget* button : pane->findChild<QWidget*>("VideoPlayerMenuControlBarBgWidget")->findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(button) != nullptr) controls.push_back(button);
    ASSERT_EQ(controls.size(), 13U);
    QWidget* down = pane->findChild<QWidget*>("btnPTZDown");
    int cut = 0;
    for (int language = 0; language < 10; ++language) {
        SetLanguage(language);
        for (const QSize& size : {QSize(259, 95), QSize(265, 92), QSize(268, 92)}) {
            pane->resize(size);
            for (const auto& mark : marks) {
                SCOPED_TRACE("language " + std::to_string(language) + ", " + SizeText(size) + ", " + mark.first);
                // A new play, its camera lost and back: no picture since, past the wait.
                pane->StopVideo();
                ASSERT_EQ(pane->StartVideo(), 1);
                pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_DISCONNECTED);
                pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECTED);
                mark.second();
                pane->Notice()->hide();
                // The pointer comes over the picture: the bar and the arrows show.
                QCursor::setPos(-10000, -10000);
                PointerTo(pane, QPoint(size.width() / 2, size.height() / 2));
                ASSERT_TRUE(controls[0]->isVisible()) << "the bar and the arrows show";
                pane->grab();
                const QString whole = pane->LiveMarkText();
                if (pane->LiveMarkTip().isEmpty()) continue;
                ++cut;
                ASSERT_EQ(pane->LiveMarkTip(), whole);
                const QRect plate = pane->PaintedLiveMarkRect();
                ASSERT_FALSE(plate.isEmpty());
                for (QWidget* control : controls) {
                    RestAt(pane, control->mapTo(pane, control->rect().center()));
                    EXPECT_TRUE(ShownTips().empty())
                        << "resting on " << control->objectName().toStdString() << ": " << ShownTipTexts();
                }
                for (int click = 0; click < 3; ++click) {
                    RestAt(pane, plate.center());
                    ASSERT_EQ(ShownTips().size(), 1U) << "resting on the plate";
                    EXPECT_EQ(qobject_cast<QLabel*>(ShownTips()[0])->text().toStdString(), whole.toStdString());
                    for (QWidget* control : controls)
                        EXPECT_FALSE(ShownTips()[0]->geometry().intersects(
                            QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
                            << "a tooltip at " << RectText(ShownTips()[0]->geometry()) << " over "
                            << control->objectName().toStdString();
                    // Onto the arrow (its middle, then its corner farthest from the plate).
                    const QPoint at =
                        down->mapTo(pane, click == 0 ? down->rect().center() : down->rect().bottomRight());
                    PointerTo(pane, at);
                    EXPECT_TRUE(ShownTips().empty()) << "on the down arrow: " << ShownTipTexts();
                    const size_t before = PtzMoves(did);
                    EXPECT_TRUE(ClickAt(pane, at)) << "a tooltip took the click: " << ShownTipTexts();
                    EXPECT_EQ(PtzMoves(did), before + 1) << "click " << click;
                    EXPECT_EQ(LastPtzCommand(did), JQP2P_PTZ_STOP);
                }
                // Resting on the arrow, then a click.
                RestAt(pane, down->mapTo(pane, down->rect().center()));
                const size_t before = PtzMoves(did);
                EXPECT_TRUE(ClickAt(pane, down->mapTo(pane, down->rect().center()))) << ShownTipTexts();
                EXPECT_EQ(PtzMoves(did), before + 1);
                // Off the pane, no tooltip is left behind.
                RestAt(pane, plate.center());
                QCursor::setPos(-10000, -10000);
                QCoreApplication::processEvents();
                EXPECT_TRUE(ShownTips().empty()) << ShownTipTexts();
            }
        }
    }
    // The long texts are cut in these panes in most languages.
    EXPECT_GT(cut, 30);
    pane->StopVideo();
}

// Where the screen has no room for the tooltip of a mark cut short above the pane's controls nor below
// them (its font half the screen high, the smallest pane of the 3x3 grid in the middle of the screen),
// it lies over them: it takes no input, and a click on the down arrow under it reaches the arrow.
TEST_F(PaneTest, AMarksTooltipOverTheControlsLeavesThemTheirClicks) {
    const QFont tipFont = QToolTip::font();
    struct TipFontBack {
        QFont font;
        ~TipFontBack() { QToolTip::setFont(font); }
    } back{tipFont};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QFont large = tipFont;
    large.setPixelSize(screen.height() / 2);
    QToolTip::setFont(large);
    const QString did = Add("PANETIPOVER");
    VideoWidget* pane = NewPane(0, QSize(259, 95));
    pane->move(screen.left() + 40, screen.top() + (screen.height() - pane->height()) / 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
    PointerAwayWithNoButtonHeld(pane);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    const NoticeHold hold(pane);
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    // Lost and back, no picture since: past the wait, refused.
    pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_DISCONNECTED);
    pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECTED);
    pane->slot_videoPicturesRefused(did, 20000, 20000);
    pane->Notice()->hide();
    PointerTo(pane, QPoint(pane->width() / 2, pane->height() / 2));
    QWidget* down = pane->findChild<QWidget*>("btnPTZDown");
    ASSERT_TRUE(down->isVisible()) << "the bar and the arrows show";
    pane->grab();
    ASSERT_FALSE(pane->LiveMarkTip().isEmpty()) << "cut short";
    RestAt(pane, pane->PaintedLiveMarkRect().center());
    ASSERT_EQ(ShownTips().size(), 1U) << "resting on the plate";
    const QRect downOnScreen(down->mapToGlobal(QPoint(0, 0)), down->size());
    ASSERT_TRUE(ShownTips()[0]->geometry().contains(downOnScreen))
        << "a tooltip at " << RectText(ShownTips()[0]->geometry()) << ", the down arrow at " << RectText(downOnScreen);
    const size_t before = PtzMoves(did);
    const QPoint at = down->mapTo(pane, down->rect().center());
    EXPECT_TRUE(ClickAt(pane, at)) << "the tooltip took the click: " << ShownTipTexts();
    EXPECT_EQ(PtzMoves(did), before + 1);
    EXPECT_EQ(LastPtzCommand(did), JQP2P_PTZ_STOP);
    QCursor::setPos(-10000, -10000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownTips().empty()) << ShownTipTexts();
    pane->StopVideo();
}

// Lines broken as they are painted in the pane, joined again: a line ending in a hyphen broke inside a
// word; other lines broke between words.
QString Joined(const QStringList& lines) {
    QString text;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const bool inWord = line.endsWith(QLatin1Char('-')) && i + 1 < lines.size();
        if (inWord) line.chop(1);
        text += line;
        if (!inWord && i + 1 < lines.size()) text += QLatin1Char(' ');
    }
    return text;
}

// True when each of the lines that ends with a hyphen broke `text` (whose lines they are, joined) at one
// of the soft hyphens it has.
bool BrokenAtItsSoftHyphens(const QStringList& lines, const QString& text) {
    const QChar shy(0x00AD);
    std::set<int> given;  // where they are in the text without them
    int plain = 0;
    for (const QChar c : text) {
        if (c == shy)
            given.insert(plain);
        else
            ++plain;
    }
    int at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const bool inWord = lines[i].endsWith(QLatin1Char('-')) && i + 1 < lines.size();
        at += static_cast<int>(lines[i].size()) - (inWord ? 1 : 0);
        if (inWord && given.count(at) == 0) return false;
        if (!inWord) ++at;  // the space the line broke at
    }
    return true;
}

// The smallest panes of the 3x3 grid in German: the connection's timeout is painted whole, on lines
// that break its long word with a hyphen where its translation lets it (at a soft hyphen: between two
// syllables), every pixel of it on its plate; the other status whose long word has soft hyphens does
// not break it where the word fits its line. Pictures too large, unreadable and too costly show
// their short texts whole, the whole text on the plate's tooltip.
TEST_F(PaneTest, InTheSmallestPanesALongWordBreaksWithAHyphenAndShortTextsShowWhole) {
    struct LanguageBack {
        ~LanguageBack() { SetLanguage(kEnglish); }
    } back;
    constexpr int kGerman = 7;
    SetLanguage(kGerman);
    const QString did = Add("PANEHYPHEN");
    VideoWidget* pane = NewPane(0, QSize(259, 95));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
    const NoticeHold hold(pane);
    ASSERT_EQ(pane->SetDID(did), 1);
    const QString timeout = QBRQCamera::GetDeviceStatusStringByValue(JQP2P_STATUS_CONNECT_TIMEOUT);
    const QString timeoutPlain = QString(timeout).remove(QChar(0x00AD));
    ASSERT_EQ(timeoutPlain.toStdString(), "Zeitüberschreitung der Verbindung") << "German is loaded";
    ASSERT_NE(timeout, timeoutPlain) << "with its soft hyphens";
    for (const QSize& size : {QSize(259, 95), QSize(265, 92), QSize(268, 92)}) {
        SCOPED_TRACE(SizeText(size));
        pane->resize(size);
        pane->StopVideo();
        ASSERT_EQ(pane->StartVideo(), 1);
        pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECT_TIMEOUT);
        pane->Notice()->hide();
        pane->grab();
        EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), timeout.toStdString());
        EXPECT_EQ(pane->LiveMarkTip().toStdString(), "") << "painted whole";
        const QStringList lines = pane->PaintedLiveMarkLines();
        EXPECT_EQ(Joined(lines).toStdString(), timeoutPlain.toStdString()) << lines.join('|').toStdString();
        EXPECT_TRUE(lines.size() > 1 && lines[0].endsWith('-')) << lines.join('|').toStdString();
        EXPECT_TRUE(BrokenAtItsSoftHyphens(lines, timeout)) << lines.join('|').toStdString();
        EXPECT_EQ(MarkInkOffThePlate(pane), "");
        for (int status : {JQP2P_STATUS_INITIALING}) {
            const QString text = QBRQCamera::GetDeviceStatusStringByValue(status);
            ASSERT_TRUE(text.contains(QChar(0x00AD))) << status;
            pane->slot_DeviceStatusChanged(did, status);
            pane->Notice()->hide();
            pane->grab();
            const QStringList broken = pane->PaintedLiveMarkLines();
            EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), text.toStdString()) << status;
            EXPECT_EQ(broken.join(' ').toStdString(), QString(text).remove(QChar(0x00AD)).toStdString())
                << status << ": no word broken";
        }

        const struct {
            const char* what;
            std::function<void()> mark;
            QString brief;
        } shorts[] = {
            {"refused", [&] { pane->slot_videoPicturesRefused(did, 20000, 20000); },
             VideoWidget::tr("Pictures too large")},
            {"unreadable", [&] { pane->slot_videoPicturesUnreadable(did); }, VideoWidget::tr("Pictures unreadable")},
            {"too costly", [&] { pane->slot_videoPicturesTooCostly(did); }, VideoWidget::tr("Pictures too costly")},
        };
        for (const auto& s : shorts) {
            SCOPED_TRACE(s.what);
            ASSERT_NE(s.brief, QString()) << "translated";
            pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_CONNECTED);
            s.mark();
            pane->Notice()->hide();
            pane->grab();
            const QString whole = pane->LiveMarkText();
            EXPECT_EQ(pane->PaintedLiveMarkText().toStdString(), s.brief.toStdString());
            EXPECT_EQ(pane->PaintedLiveMarkLines().join(' ').toStdString(), s.brief.toStdString());
            EXPECT_EQ(pane->LiveMarkTip().toStdString(), whole.toStdString());
            EXPECT_EQ(MarkInkOffThePlate(pane), "");
            RestAt(pane, pane->PaintedLiveMarkRect().center());
            ASSERT_EQ(ShownTips().size(), 1U);
            EXPECT_EQ(qobject_cast<QLabel*>(ShownTips()[0])->text().toStdString(), whole.toStdString());
            QCursor::setPos(-10000, -10000);
            QCoreApplication::processEvents();
            pane->StopVideo();
            ASSERT_EQ(pane->StartVideo(), 1);
            pane->slot_DeviceStatusChanged(did, JQP2P_STATUS_DISCONNECTED);
        }
    }
    pane->StopVideo();
}

// A notice over the smallest pane moves clear of the bar and the arrows when they come (an arrow
// the pane has no room for makes way), takes its own place again when they go, and an arrow held
// down keeps its place until it is let go, which stops the head.
TEST_F(PaneTest, WhatMakesWayForANoticeComesBackAndAHeldArrowStaysUntilLetGo) {
    const QString did = Add("PANEMAKEWAY");
    VideoWidget* pane = NewPane(0, QSize(259, 95));
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    const NoticeHold hold(pane);
    QWidget* bar = pane->findChild<QWidget*>("VideoPlayerMenuControlBarBgWidget");
    std::vector<QPushButton*> arrows;
    for (const char* name : {"btnPTZUp", "btnPTZDown", "btnPTZLeft", "btnPTZRight"})
        arrows.push_back(Button(pane, name));
    auto hover = [pane] {
        const QPoint at(pane->width() / 2, pane->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane, &move);
    };
    auto aside = [&] {
        std::vector<QPushButton*> hidden;
        for (QPushButton* a : arrows)
            if (!a->isVisible()) hidden.push_back(a);
        return hidden;
    };
    const QString text = QBRQCamera::GetDeviceStatusStringByValue(JQP2P_STATUS_UNKNOWN);
    pane->ShowTheAutoHideMsgTip2(text);
    QCoreApplication::sendPostedEvents();
    const QRect alone = pane->Notice()->geometry();

    hover();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(NoticeText(pane).toStdString(), text.toStdString());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(pane->Notice()->geometry().intersects(bar->geometry()));
    for (QPushButton* a : arrows)
        EXPECT_FALSE(a->isVisible() && a->geometry().intersects(pane->Notice()->geometry()))
            << a->objectName().toStdString();
    EXPECT_EQ(NoticeCut(pane), "");
    // 16 px between the up and the down arrow: no room for the box of a line with its padding.
    const std::vector<QPushButton*> madeWay = aside();
    ASSERT_EQ(madeWay.size(), 1U);

    // The bar goes: the notice takes its own place again.
    pane->OnHideCtrlBar();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(pane->Notice()->geometry(), alone);
    // Gone, the notice gives every arrow back to the bar.
    hover();
    pane->Notice()->hide();
    EXPECT_TRUE(aside().empty());

    // Held down, the arrow stays when the notice comes, and goes when it is let go; the head stops.
    QTest::mousePress(madeWay[0], Qt::LeftButton);
    ASSERT_TRUE(madeWay[0]->isDown());
    ASSERT_NE(LastPtzCommand(did), JQP2P_PTZ_STOP);
    pane->ShowTheAutoHideMsgTip2(text);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(madeWay[0]->isVisible());
    QTest::mouseRelease(madeWay[0], Qt::LeftButton);
    EXPECT_EQ(LastPtzCommand(did), JQP2P_PTZ_STOP);
    EXPECT_FALSE(madeWay[0]->isVisible());
    pane->StopVideo();
}

}  // namespace

// A picture where the last one was repaints its own rectangle alone, one of another shape the
// whole pane; either way the window (its backing store, what the screen gets) shows the picture,
// the black bands beside it and the frame over its edges.
TEST_F(PaneTest, APictureRepaintsItsRectangleAndTheWindowKeepsBandsAndFrame) {
    // Each paint's region, and the picture it painted (its middle pixel).
    class PaintRegions : public QObject {
    public:
        explicit PaintRegions(VideoWidget* pane) : pane_(pane) {}
        std::vector<std::pair<QRegion, QRgb>> paints;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                const QImage shown = pane_->ShownImage();
                paints.emplace_back(static_cast<QPaintEvent*>(e)->region(),
                                    shown.isNull() ? 0 : shown.pixel(shown.width() / 2, shown.height() / 2));
            }
            return false;
        }
        // The regions of the paints that painted a picture of colour c.
        std::vector<QRegion> Of(QColor c) const {
            std::vector<QRegion> of;
            for (const auto& p : paints)
                if (Near(p.second, c)) of.push_back(p.first);
            return of;
        }

    private:
        VideoWidget* pane_;
    };
    const QString did = Add("PANERECT01");
    VideoWidget* pane = NewPane(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    const QColor green(20, 200, 20), red(230, 20, 20), blue(20, 20, 230), frame(128, 128, 128);
    PaintRegions painted(pane);
    pane->installEventFilter(&painted);
    // Feeds pictures of colour c until the pane has painted one, then what the window shows.
    auto show = [&](QColor c, int w, int h) {
        EXPECT_TRUE(FeedUntil(
            did, c, [&] { return !painted.Of(c).empty(); }, w, h));
        return pane->windowHandle()
            ->screen()
            ->grabWindow(pane->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    auto covers = [&](QColor c, const QRegion& r) {
        const std::vector<QRegion> of = painted.Of(c);
        return std::any_of(of.begin(), of.end(), [&](const QRegion& p) { return (r - p).isEmpty(); });
    };
    const int x = 350;  // clear of the name label and the notice

    QImage img = show(green, 640, 480);
    EXPECT_TRUE(Near(img.pixel(x, 49), Qt::black, 0));
    EXPECT_TRUE(Near(img.pixel(x, 50), green));

    // Another shape: the whole pane, and the rows the last picture had above this one turn black.
    img = show(red, 1280, 720);
    EXPECT_TRUE(covers(red, pane->rect()));
    EXPECT_TRUE(Near(img.pixel(x, 50), Qt::black, 0));
    EXPECT_TRUE(Near(img.pixel(x, 87), red));

    // The same shape: its rectangle alone, the frame drawn again over its edges.
    img = show(blue, 1280, 720);
    const QRect picture(0, 87, 400, 225);
    EXPECT_FALSE(covers(blue, pane->rect()));
    const std::vector<QRegion> blues = painted.Of(blue);
    EXPECT_TRUE(std::find(blues.begin(), blues.end(), QRegion(picture)) != blues.end());
    ASSERT_EQ(img.size(), QSize(400, 400));
    EXPECT_TRUE(Near(img.pixel(x, 0), frame, 0));
    EXPECT_TRUE(Near(img.pixel(x, 399), frame, 0));
    EXPECT_TRUE(Near(img.pixel(0, 200), frame, 0));
    EXPECT_TRUE(Near(img.pixel(399, 200), frame, 0));
    EXPECT_TRUE(Near(img.pixel(x, 86), Qt::black, 0));
    EXPECT_TRUE(Near(img.pixel(x, 87), blue));
    EXPECT_TRUE(Near(img.pixel(x, 311), blue));
    EXPECT_TRUE(Near(img.pixel(x, 312), Qt::black, 0));
    EXPECT_TRUE(Near(img.pixel(1, 200), blue));
    pane->removeEventFilter(&painted);
    EXPECT_EQ(pane->StopVideo(), 1);
}

// An idle pane paints when something changes, never because its own paint asked for more: each
// turn of the event loop would otherwise paint it again.
TEST_F(PaneTest, AnIdlePanePaintsOnlyWhenSomethingChanges) {
    VideoWidget* pane = NewPane(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane, jqtest::Scaled(5000)));
    PaintCounter counter;
    pane->installEventFilter(&counter);
    pane->update();
    ASSERT_TRUE(jqtest::WaitFor([&] { return counter.paints > 0; }));
    counter.paints = 0;
    for (int turn = 0; turn < 200; ++turn) QCoreApplication::processEvents();
    EXPECT_LE(counter.paints, 2) << "paints in 200 turns of an idle event loop";
    pane->removeEventFilter(&counter);
}

// Pictures follow the pane's size, and a hidden pane (another page, a minimised window) takes
// none while its camera goes on decoding.
TEST_F(PaneTest, PicturesFollowThePaneSizeAndAHiddenPaneTakesNone) {
    const QString did = Add("PANESIZE01");
    VideoWidget* pane = NewPane(0, QSize(600, 300));
    ASSERT_EQ(pane->SetDID(did), 1);
    ASSERT_EQ(pane->StartVideo(), 1);
    const QColor red(230, 20, 20), blue(20, 20, 230);
    auto shows = [&](QColor c) {
        return [pane, c] {
            const QImage shown = pane->ShownImage();
            return !shown.isNull() && Near(shown.pixel(shown.width() / 2, shown.height() / 2), c);
        };
    };
    ASSERT_TRUE(FeedUntil(did, red, shows(red)));
    EXPECT_EQ(pane->ShownImage().size(), QSize(533, 300));

    QBRQCamera* camera = Camera(did);
    ASSERT_NE(camera, nullptr);
    pane->hide();
    const uint64_t unwanted = QBRQCameraTestPeer::LiveStats(*camera).unwanted;
    ASSERT_TRUE(FeedUntil(did, blue, [&] { return QBRQCameraTestPeer::LiveStats(*camera).unwanted > unwanted; }));
    EXPECT_TRUE(shows(red)());

    pane->resize(400, 400);
    pane->show();
    ASSERT_TRUE(FeedUntil(did, blue, shows(blue)));
    EXPECT_EQ(pane->ShownImage().size(), QSize(400, 225));
    EXPECT_EQ(pane->StopVideo(), 1);
}
