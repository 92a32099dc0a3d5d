// What a label of a given width shows of a text: whole, or its start with an ellipsis and the
// whole text as tooltip.
#include "labelfit.h"
#include "tooltipshot.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QChar kEllipsis(0x2026);

enum class Shown { Whole, Shortened, Nothing };

QString PlainTip(const QString& tip) {
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

TEST(LabelElide, AWholeTextOrItsStartWithAnEllipsisWithinTheRoom) {
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    const QFontMetrics fm(font);
    const int dots = fm.horizontalAdvance(kEllipsis);
    // The room is the text's own width plus `room` when `fromText`, otherwise `room` alone.
    const struct {
        const char* text;
        int room;
        bool fromText;
        Shown shown;
    } cases[] = {
        {"Status unknown", 0, true, Shown::Whole},
        {"Status unknown", 40, true, Shown::Whole},
        {"Status unknown", -1, true, Shown::Shortened},
        {"Status unknown", -40, true, Shown::Shortened},
        {"\xd0\xa1\xd0\xbe\xd1\x81\xd1\x82\xd0\xbe\xd1\x8f\xd0\xbd\xd0\xb8\xd0\xb5 "
         "\xd0\xbd\xd0\xb5\xd0\xb8\xd0\xb7\xd0\xb2\xd0\xb5\xd1\x81\xd1\x82\xd0\xbd\xd0\xbe",
         -2, true, Shown::Shortened},
        {"\xe6\x9c\x80\xe5\xa4\xa7\xe3\x83\xa6\xe3\x83\xbc\xe3\x82\xb6\xe3\x83\xbc\xe6\x95\xb0\xe3\x82\x92\xe8\xb6\x85"
         "\xe3\x81\x88\xe3\x81\xbe\xe3\x81\x97\xe3\x81\x9f",
         -4, true, Shown::Shortened},
        {"<b>west</b> & co", -10, true, Shown::Shortened},
        {"Connected", 0, false, Shown::Nothing},
        {"Connected", -5, false, Shown::Nothing},
        {"", 0, false, Shown::Whole},
        {"", 10, false, Shown::Whole},
    };
    for (const auto& c : cases) {
        const QString whole = QString::fromUtf8(c.text);
        const int room = c.fromText ? fm.horizontalAdvance(whole) + c.room : c.room;
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(room));
        const labelfit::Elided e = labelfit::ElideToRoom(whole, fm, room);
        EXPECT_LE(fm.horizontalAdvance(e.text), qMax(room, 0));
        switch (c.shown) {
        case Shown::Whole:
            EXPECT_EQ(e.text, whole);
            EXPECT_TRUE(e.tip.isEmpty());
            break;
        case Shown::Shortened:
            ASSERT_TRUE(e.text.endsWith(kEllipsis)) << e.text.toStdString();
            EXPECT_GT(e.text.size(), 1) << "room for more than the ellipsis";
            EXPECT_TRUE(whole.startsWith(e.text.chopped(1))) << e.text.toStdString();
            // Only a character more would not have fitted.
            EXPECT_GT(fm.horizontalAdvance(whole.left(e.text.size())) + dots, room) << e.text.toStdString();
            EXPECT_EQ(PlainTip(e.tip), whole) << "escaped";
            break;
        case Shown::Nothing:
            EXPECT_TRUE(e.text.isEmpty()) << e.text.toStdString();
            EXPECT_EQ(PlainTip(e.tip), whole);
            break;
        }
    }
}

// A name stored with a line break, a tab or another control character (before names were checked,
// or as a camera named itself) shows on one line, each such character a space, in the label and in
// its tooltip; a tooltip keeps runs of spaces as the name has them, also as drawn.
TEST(LabelElide, ControlCharactersShowAsSpacesAndATipKeepsEverySpace) {
    const QFontMetrics fm{QFont()};
    const struct {
        const char* whole;
        const char* line;
    } cases[] = {
        {"Front\ndoor", "Front door"},
        {"Gate\r\n2", "Gate  2"},
        {"Yard\tnorth", "Yard north"},
        {"\x01Lead\x7fTail", " Lead Tail"},
        // NEL, and the separator an elided text would take for one of its variants
        {"Hall\xc2\x85way\xc2\x9cWest", "Hall way West"},
        // the line and paragraph separators
        {"Roof\xe2\x80\xa8top\xe2\x80\xa9west", "Roof top west"},
        {"Car  park   <b>2</b> &  3", "Car  park   <b>2</b> &  3"},
        {"\xe5\x8c\x97\xe9\x97\xa8\n\xe4\xbb\x93\xe5\xba\x93", "\xe5\x8c\x97\xe9\x97\xa8 \xe4\xbb\x93\xe5\xba\x93"},
    };
    for (const auto& c : cases) {
        const QString whole = QString::fromUtf8(c.whole);
        const QString line = QString::fromUtf8(c.line);
        SCOPED_TRACE(c.line);
        for (const QChar ch : line) EXPECT_FALSE(labelfit::BreaksOneLine(ch)) << ch.unicode();
        EXPECT_EQ(labelfit::OneLine(whole), line);
        EXPECT_EQ(PlainTip(labelfit::PlainTip(whole)), line);
        // Room for it all: shown whole, on one line.
        const labelfit::Elided wide = labelfit::ElideToRoom(whole, fm, 10000);
        EXPECT_EQ(wide.text, line);
        EXPECT_TRUE(wide.tip.isEmpty());
        // Too little room: its start on one line, the whole name on one line as tooltip.
        const labelfit::Elided narrow = labelfit::ElideToRoom(whole, fm, fm.horizontalAdvance(line) / 2);
        EXPECT_TRUE(narrow.text.endsWith(kEllipsis)) << narrow.text.toStdString();
        EXPECT_TRUE(line.startsWith(narrow.text.left(narrow.text.size() - 1))) << narrow.text.toStdString();
        EXPECT_EQ(PlainTip(narrow.tip), line);
    }
    // As a user sees it: eight spaces make the tooltip wider than one, a line break no higher.
    QLabel owner;
    owner.resize(100, 20);
    owner.show();
    const QImage one = uitest::TipShot(&owner, labelfit::PlainTip(QStringLiteral("Car park")));
    const QImage eight = uitest::TipShot(&owner, labelfit::PlainTip(QStringLiteral("Car        park")));
    const QImage broken = uitest::TipShot(&owner, labelfit::PlainTip(QStringLiteral("Car\npark")));
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(eight.isNull());
    ASSERT_FALSE(broken.isNull());
    EXPECT_GE(eight.width(), one.width() + 6 * fm.horizontalAdvance(QLatin1Char(' ')));
    EXPECT_EQ(broken.height(), one.height());
}

// The room is what the label draws its text in: its contents less its margin and indent.
TEST(LabelElide, TheRoomOfALabelIsItsContentsLessItsMarginAndIndent) {
    const struct {
        int margin, indent, frame;
        Qt::Alignment align;
        int lessThanWidth;
    } cases[] = {
        {0, -1, 0, Qt::AlignLeft | Qt::AlignVCenter, 0},
        {6, -1, 0, Qt::AlignCenter, 12},
        {6, 4, 0, Qt::AlignCenter, 12},
        {6, 4, 0, Qt::AlignLeft, 16},
        {6, 4, 0, Qt::AlignRight, 16},
        {0, -1, 1, Qt::AlignLeft, -1},  // half an "x" and the frame, measured below
    };
    for (const auto& c : cases) {
        QLabel label;
        label.resize(150, 20);
        label.setMargin(c.margin);
        label.setIndent(c.indent);
        label.setAlignment(c.align);
        if (c.frame > 0) label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(c.frame);
        const int want = c.lessThanWidth >= 0
                             ? 150 - c.lessThanWidth
                             : 150 - 2 * c.frame - label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        EXPECT_EQ(labelfit::LabelTextRoom(&label), want)
            << "margin " << c.margin << " indent " << c.indent << " frame " << c.frame;
    }
}

// A label follows its width: shown elided when narrowed, whole again when widened.
TEST(LabelElide, ALabelShowsItsTextAgainAsItsWidthChanges) {
    QWidget host;
    host.resize(600, 100);
    QLabel label(&host);
    label.setTextFormat(Qt::PlainText);
    const QString whole = QStringLiteral(
        "Maximale Benutzerzahl \xc3\xbc"
        "berschritten");
    label.resize(label.fontMetrics().horizontalAdvance(whole) + 10, 20);
    labelfit::ShowElided(&label, whole);
    EXPECT_EQ(label.text(), whole);
    EXPECT_TRUE(label.toolTip().isEmpty());
    label.resize(80, 20);
    host.show();
    EXPECT_TRUE(label.text().endsWith(kEllipsis)) << label.text().toStdString();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), 80);
    EXPECT_EQ(PlainTip(label.toolTip()), whole);
    label.resize(label.fontMetrics().horizontalAdvance(whole), 20);
    EXPECT_EQ(label.text(), whole);
    EXPECT_TRUE(label.toolTip().isEmpty());
    // A bigger font narrows the room for the same width.
    label.setStyleSheet(QStringLiteral("QLabel { font-size: 40px; }"));
    EXPECT_TRUE(label.text().endsWith(kEllipsis)) << label.text().toStdString();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
}

}  // namespace
