// QR-code widget: what it paints decodes (zbarimg) to the text it was given; the symbol starts at
// the top-left corner with modules sized by the shorter side; a text that cannot be encoded paints red.
#include "brqqrdialog.h"
#include "brqqrwidget.h"
#include "uitest.h"
#include "waitfor.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage paint(BRQQRWidget& w, int width, int height) {
    w.resize(width, height);
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// zbarimg needs the quiet zone the widget leaves out: pad with white first.
QByteArray decode(const QImage& image) {
    QTemporaryDir dir;
    QImage padded(image.width() + 80, image.height() + 80, QImage::Format_RGB32);
    padded.fill(Qt::white);
    QPainter(&padded).drawImage(40, 40, image);
    const QString file = dir.path() + QStringLiteral("/code.png");
    if (!padded.save(file)) return "<save failed>";
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), file});
    if (!zbar.waitForFinished(jqtest::Scaled(15000))) {
        zbar.kill();
        zbar.waitForFinished(jqtest::Scaled(2000));
        return "<zbarimg timed out>";
    }
    QByteArray out = zbar.readAllStandardOutput();
    if (out.endsWith('\n')) out.chop(1);
    return out;
}

}  // namespace

class QrDecode : public ::testing::TestWithParam<const char*> {};

TEST_P(QrDecode, PaintedCodeDecodesToTheText) {
    BRQQRWidget w;
    const QString text = QString::fromUtf8(GetParam());
    w.setQRData(text);
    EXPECT_EQ(decode(paint(w, 300, 300)), text.toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Texts, QrDecode,
                         ::testing::Values("DEMO-000001-ABCDE", "MiXeD Case text 123",
                                           "\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba Kamera \xc3\xbc",
                                           "https://example.invalid/a?b=c&d=e"));

TEST(QrWidget, ShowsHelloQrUntilGivenAText) {
    BRQQRWidget w;
    EXPECT_EQ(w.qrData(), QStringLiteral("Hello QR"));
    EXPECT_EQ(decode(paint(w, 300, 300)), QByteArray("Hello QR"));
}

TEST(QrWidget, SymbolStartsTopLeftWithModulesOfTheShorterSide) {
    BRQQRWidget w;  // "Hello QR": version 1, 21 modules
    struct Case {
        int width, height;
    } cases[] = {{300, 300}, {420, 210}, {210, 420}};
    for (const Case& c : cases) {
        const QImage img = paint(w, c.width, c.height);
        const double s = std::min(c.width, c.height) / 21.0;
        auto at = [&](double mx, double my) { return QColor(img.pixel(int(mx * s), int(my * s))); };
        // Finder pattern in the top-left corner: dark ring, light ring, dark core; then the separator.
        EXPECT_EQ(at(0.5, 0.5), QColor(Qt::black)) << c.width << "x" << c.height;
        EXPECT_EQ(at(1.5, 1.5), QColor(Qt::white));
        EXPECT_EQ(at(3.5, 3.5), QColor(Qt::black));
        EXPECT_EQ(at(7.5, 3.5), QColor(Qt::white));
        EXPECT_EQ(at(20.5, 0.5), QColor(Qt::black));  // top-right finder reaches the last module
        // Beyond n * s the longer side stays white.
        const int side = std::min(c.width, c.height);
        for (int x = side + 1; x < c.width; x += 7)
            for (int y = 0; y < c.height; y += 7) ASSERT_EQ(QColor(img.pixel(x, y)), QColor(Qt::white));
        for (int y = side + 1; y < c.height; y += 7)
            for (int x = 0; x < c.width; x += 7) ASSERT_EQ(QColor(img.pixel(x, y)), QColor(Qt::white));
    }
}

TEST(QrWidget, TextThatCannotBeEncodedPaintsRed) {
    BRQQRWidget w;
    for (const QString& bad : {QString(), QString(3000, QLatin1Char('x'))}) {
        w.setQRData(bad);
        const QImage img = paint(w, 120, 80);
        for (const QPoint p : {QPoint(2, 2), QPoint(60, 40), QPoint(117, 77)})
            EXPECT_EQ(QColor(img.pixel(p)), QColor(Qt::red)) << bad.size();
    }
    // A new text paints a code again.
    w.setQRData(QStringLiteral("back"));
    EXPECT_EQ(decode(paint(w, 300, 300)), QByteArray("back"));
}

TEST(QrDialog, TitleNamesTheTextAndTheWidgetShowsIt) {
    BRQQRDialog dialog(nullptr, QStringLiteral("DEMO-42"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Make QR for DEMO-42"));
    ASSERT_NE(dialog.qrWidget(), nullptr);
    EXPECT_EQ(dialog.qrWidget()->parent(), &dialog);
    EXPECT_EQ(dialog.qrWidget()->qrData(), QStringLiteral("DEMO-42"));
    EXPECT_FALSE(dialog.isModal());
}
