// The local record library on a temporary record folder: grid shape, day filter, order and deletes.
#include "uitest.h"

#include "qkcameramanager.h"
#include "qklocalrecordlibrarywidget.h"
#include "qklocalrecordrules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One id is both the folder name under the record root and the argument of the widget's calls, so
// that the widget lists the folder the tests fill.
const QString kDID = QStringLiteral("ABCD-123456-EFGHI");

// A temporary record root with one camera's folder in it. The constructor points the camera
// manager, which the whole process shares, at this root, so a test makes its folder before it
// gives the widget an id. The root goes with its contents when the test ends.
struct RecordFolder {
    QTemporaryDir root;
    QString camera;
    RecordFolder() {
        QKCameraManager::GetInstance()->SetRecordAndImageDirPath(root.path());
        camera = root.path() + QLatin1Char('/') + kDID;
        QDir().mkpath(camera);
    }
    // Writes a file with the given age in seconds (older files further back in time).
    QString add(const QString& name, int ageSeconds, const QByteArray& bytes = QByteArray("x")) {
        const QString path = camera + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The time is set through a second handle, after the first is closed: bytes still buffered
        // would be written at the close and move the modification time to now again. ReadWrite
        // opens the file without emptying it, which WriteOnly alone would do.
        QFile touch(path);
        EXPECT_TRUE(touch.open(QIODevice::ReadWrite));
        touch.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        return path;
    }
};

// Looks the table up by its object name, so the name in the widget and the one here must stay the
// same.
QTableWidget* tableOf(QKLocalRecordLibraryWidget& w) {
    return w.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// The text with its Western digits written in the digits of the script whose zero is `zero`, as
// earlier versions named files on a system with such digits; the suffix (".mp4") stays.
constexpr ushort kArabicIndicZero = 0x0660;
constexpr ushort kExtendedArabicIndicZero = 0x06F0;
QString InDigits(const QString& text, ushort zero) {
    QString out = text;
    // Only the part before the last dot is converted, which keeps the 4 of ".mp4" as it is. A text
    // without a dot, such as a bare day, is converted to its end. A 5 with the zero 0x0660 becomes
    // 0x0665, as a script's ten digits follow one another.
    const int end = out.contains(QLatin1Char('.')) ? out.lastIndexOf(QLatin1Char('.')) : out.size();
    for (int i = 0; i < end; ++i)
        if (out[i] >= QLatin1Char('0') && out[i] <= QLatin1Char('9'))
            out[i] = QChar(static_cast<ushort>(zero + out[i].unicode() - '0'));
    return out;
}

}  // namespace

// Columns are what the width holds, but no more than there are files: 3 files at 760 take 3
// columns, not 5. Rows are rounded up, so 11 files in 5 columns need 3 rows. No files give no grid
// at all, while a zero or negative width still gives one column.
TEST(LocalRecordRules, GridShapeTable) {
    struct Case {
        int count, width, rows, columns;
    } cases[] = {
        {10, 760, 2, 5}, {11, 760, 3, 5}, {3, 760, 1, 3},
        {0, 760, 0, 0},  {4, 100, 4, 1},  // narrower than a cell: one column, never a division by zero
        {4, 0, 4, 1},    {1, -5, 1, 1},
    };
    for (const Case& c : cases) {
        const auto shape = LocalRecordRules::GridShapeFor(c.count, c.width);
        EXPECT_EQ(shape.rows, c.rows) << c.count << " files at " << c.width;
        EXPECT_EQ(shape.columns, c.columns) << c.count << " files at " << c.width;
    }
}

TEST(LocalRecordRules, DayAndSizeTexts) {
    EXPECT_TRUE(
        LocalRecordRules::FileIsOfDay(QStringLiteral("2024-05-01__09-00-00.mp4"), QStringLiteral("2024-05-01")));
    EXPECT_TRUE(LocalRecordRules::FileIsOfDay(QStringLiteral("2024-05-01_x.png"), QStringLiteral("2024-05-01")));
    EXPECT_FALSE(
        LocalRecordRules::FileIsOfDay(QStringLiteral("2024-05-02__00-00-00.png"), QStringLiteral("2024-05-01")));
    // The day alone is not enough: an underscore has to follow it, as in "2024-05-01_x.png" above.
    EXPECT_FALSE(LocalRecordRules::FileIsOfDay(QStringLiteral("2024-05-01.png"), QStringLiteral("2024-05-01")));
    // The first flag chooses KB over MB and the second adds the brackets. 1536 / 1024 gives 1.50,
    // and 3145728 / 1048576 gives 3.00.
    EXPECT_EQ(LocalRecordRules::SizeText(1536, true, false), QStringLiteral("1.50 KB"));
    EXPECT_EQ(LocalRecordRules::SizeText(1536, true, true), QStringLiteral("(1.50 KB)"));
    EXPECT_EQ(LocalRecordRules::SizeText(3145728, false, false), QStringLiteral("3.00 MB"));
    // There is no larger unit than MB here, so 3 GB reads as 3072 MB. The LL keeps the product,
    // 3221225472, from overflowing a 32-bit int.
    EXPECT_EQ(LocalRecordRules::SizeText(3LL * 1024 * 1024 * 1024, false, true), QStringLiteral("(3072.00 MB)"));
}

// A name in any script's digits belongs to its day, whichever digits the day is given in.
TEST(LocalRecordRules, DayOfANameInAnyDigits) {
    const QString day = QStringLiteral("2024-02-29");
    const struct {
        QString name;
        bool ofDay;
    } cases[] = {
        {QStringLiteral("2024-02-29__23-59-59.mp4"), true},
        {InDigits(QStringLiteral("2024-02-29__23-59-59.mp4"), kArabicIndicZero), true},
        {InDigits(QStringLiteral("2024-02-29__00-00-00.png"), kExtendedArabicIndicZero), true},
        {InDigits(QStringLiteral("2024-02-29_x.png"), kArabicIndicZero), true},
        // Devanagari, and digits written in two scripts at once.
        {InDigits(QStringLiteral("2024-02-29__10-00-00.png"), 0x0966), true},
        {InDigits(QStringLiteral("2024-02"), kArabicIndicZero) + InDigits(QStringLiteral("-29__10-00-00.png"), 0x06F0),
         true},
        {InDigits(QStringLiteral("2024-03-01__00-00-00.mp4"), kArabicIndicZero), false},
        {InDigits(QStringLiteral("2024-02-28__23-59-59.png"), kExtendedArabicIndicZero), false},
        {InDigits(QStringLiteral("2024-02-29.png"), kArabicIndicZero), false},
        // Superscripts and fractions are numbers but not decimal digits.
        {QString::fromUtf8("2024-02-2\u2079__10-00-00.png"), false},
    };
    for (const auto& c : cases) {
        // Each name is asked for with the day in three spellings, so both sides of the comparison
        // have to be brought to the same digits. A name of another day must be refused in all
        // three.
        for (const QString& asked : {day, InDigits(day, kArabicIndicZero), InDigits(day, kExtendedArabicIndicZero)}) {
            EXPECT_EQ(LocalRecordRules::FileIsOfDay(c.name, asked), c.ofDay)
                << c.name.toStdString() << " on " << asked.toStdString();
        }
    }
}

TEST(LocalRecordLibrary, TenFilesAt760PixelsGiveFiveByTwo) {
    RecordFolder folder;
    for (int i = 0; i < 10; ++i)
        folder.add(QStringLiteral("2024-05-01__10-00-%1.mp4").arg(i, 2, 10, QLatin1Char('0')), 100 - i);
    QKLocalRecordLibraryWidget w;
    // The column count follows from the table's width, so it is fixed before the files are listed
    // and does not depend on a layout that was never shown.
    tableOf(w)->setFixedWidth(760);
    w.resize(760, 500);
    w.SetTheDID(kDID);
    w.UpdateTheTableWidget();
    EXPECT_EQ(tableOf(w)->columnCount(), 5);
    EXPECT_EQ(tableOf(w)->rowCount(), 2);
    EXPECT_EQ(tableOf(w)->rowHeight(1), 180);
    // Row 1, column 4 is the last of the ten cells, so a widget there means that the grid is
    // filled to its end.
    EXPECT_NE(tableOf(w)->cellWidget(1, 4), nullptr);
}

// At 120 pixels only one column fits, and the three files stand below one another.
TEST(LocalRecordLibrary, NarrowTableDoesNotCrash) {
    RecordFolder folder;
    for (int i = 0; i < 3; ++i) folder.add(QStringLiteral("2024-05-01__10-00-0%1.png").arg(i), 10 - i);
    QKLocalRecordLibraryWidget w;
    tableOf(w)->setFixedWidth(120);
    w.SetTheDID(kDID);
    w.UpdateTheTableWidget();
    EXPECT_EQ(tableOf(w)->columnCount(), 1);
    EXPECT_EQ(tableOf(w)->rowCount(), 3);
}

TEST(LocalRecordLibrary, NewestFirstAndDayFromTheName) {
    RecordFolder folder;
    // The ages disagree with the names on purpose: the file of May 2 is older on disk than the one
    // of 23:59:59 on May 1, so an order taken from the names would fail.
    folder.add(QStringLiteral("2024-05-01__09-00-00.mp4"), 300);
    folder.add(QStringLiteral("2024-05-01__23-59-59.PNG"), 100);
    folder.add(QStringLiteral("2024-05-02__00-00-00.png"), 200);
    folder.add(QStringLiteral("notes.txt"), 50);
    // A directory and a link that both end in .mp4 must stay out of the list, as must the text
    // file; the suffix in capitals must not keep a picture out.
    QDir(folder.camera).mkdir(QStringLiteral("dir.mp4"));
    QFile::link(folder.camera + QStringLiteral("/2024-05-01__09-00-00.mp4"),
                folder.camera + QStringLiteral("/link.mp4"));

    QKLocalRecordLibraryWidget w;
    // Setting the id is enough to fill the list; the table need not be updated first.
    w.SetTheDID(kDID);
    QStringList names;
    for (const QFileInfo& f : w.ShownFiles()) names << f.fileName();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("2024-05-01__23-59-59.PNG"), QStringLiteral("2024-05-02__00-00-00.png"),
                           QStringLiteral("2024-05-01__09-00-00.mp4")}));

    // All these files were modified within the last minutes, so a filter by modification time
    // would find none for this day. Only the names can give these two.
    w.slot_LocalRecordLibraryControlBtnQueryClicked(kDID, QStringLiteral("2024-05-01"));
    names.clear();
    for (const QFileInfo& f : w.ShownFiles()) names << f.fileName();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("2024-05-01__23-59-59.PNG"), QStringLiteral("2024-05-01__09-00-00.mp4")}));

    // A day without files empties the list instead of leaving the former result in place.
    w.slot_LocalRecordLibraryControlBtnQueryClicked(kDID, QStringLiteral("2023-01-01"));
    EXPECT_TRUE(w.ShownFiles().isEmpty());
}

// A folder holding a day's files named in Western, Arabic-Indic and Persian digits: a query of that
// day lists all three, newest first, and none of the next day's.
TEST(LocalRecordLibrary, FilesNamedInOtherDigitsAreListedUnderTheirDay) {
    RecordFolder folder;
    const QString ascii = QStringLiteral("2024-02-29__08-00-00.mp4");
    const QString arabic = InDigits(QStringLiteral("2024-02-29__09-00-00.mp4"), kArabicIndicZero);
    const QString persian = InDigits(QStringLiteral("2024-02-29__10-00-00.png"), kExtendedArabicIndicZero);
    const QString nextDay = InDigits(QStringLiteral("2024-03-01__00-00-00.png"), kArabicIndicZero);
    folder.add(ascii, 400);
    folder.add(arabic, 300);
    folder.add(persian, 200);
    // The next day's file is the newest, so it would head the result if the filter let it through.
    folder.add(nextDay, 100);

    QKLocalRecordLibraryWidget w;
    tableOf(w)->setFixedWidth(760);
    w.SetTheDID(kDID);
    // All four are listed before any query, which shows that a file absent later was dropped by
    // the day filter and not by the listing.
    ASSERT_EQ(w.ShownFiles().size(), 4);
    w.slot_LocalRecordLibraryControlBtnQueryClicked(kDID, QStringLiteral("2024-02-29"));
    QStringList names;
    for (const QFileInfo& f : w.ShownFiles()) names << f.fileName();
    EXPECT_EQ(names, (QStringList{persian, arabic, ascii}));
    // The grid shows the three.
    EXPECT_EQ(tableOf(w)->columnCount(), 3);
    // A second query starts from the whole folder again: this file was not in the result of the
    // first.
    w.slot_LocalRecordLibraryControlBtnQueryClicked(kDID, QStringLiteral("2024-03-01"));
    ASSERT_EQ(w.ShownFiles().size(), 1);
    EXPECT_EQ(w.ShownFiles().first().fileName(), nextDay);
}

TEST(LocalRecordLibrary, DeleteOfAFileSwappedForALinkRemovesNothingOutside) {
    RecordFolder folder;
    const QString victim = folder.add(QStringLiteral("2024-05-01__10-00-00.mp4"), 20);
    const QString kept = folder.add(QStringLiteral("2024-05-01__11-00-00.png"), 10);
    // The link's target lies in a folder of its own, outside the record root, so that a delete
    // which followed the link would be seen there.
    QTemporaryDir outside;
    const QString precious = outside.path() + QStringLiteral("/precious.mp4");
    {
        QFile f(precious);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }

    QKLocalRecordLibraryWidget w;
    tableOf(w)->setFixedWidth(760);
    w.SetTheDID(kDID);
    w.UpdateTheTableWidget();
    // The marks are set while both entries are plain files. The change that follows can thus be
    // noticed only by the delete itself, when it looks at the disk again.
    w.slot_LocalRecordLibraryControlCheckboxChecked(kDID, true);

    // Between the listing and the delete the recording becomes a link to a file elsewhere.
    ASSERT_TRUE(QFile::remove(victim));
    ASSERT_TRUE(QFile::link(precious, victim));

    // The closer must exist before the click: the question is modal, and the call would not return
    // until someone answered it.
    uitest::ModalAutoCloser closer(QStringLiteral("Yes"));
    w.slot_LocalRecordLibraryControlBtnDeleteClicked(kDID);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().first().text, QStringLiteral("Are you sure to delete all the selected files!"));

    EXPECT_TRUE(QFile::exists(precious));
    // The link is neither followed nor removed, and it does not stop the delete from going on to
    // the other marked file.
    EXPECT_TRUE(QFileInfo(victim).isSymLink());  // left alone
    EXPECT_FALSE(QFile::exists(kept));           // the plain file went
}

TEST(LocalRecordLibrary, DeleteWithNothingMarkedOnlyTells) {
    RecordFolder folder;
    const QString file = folder.add(QStringLiteral("2024-05-01__10-00-00.mp4"), 20);
    QKLocalRecordLibraryWidget w;
    w.SetTheDID(kDID);
    w.UpdateTheTableWidget();
    uitest::ModalAutoCloser closer;
    w.slot_LocalRecordLibraryControlBtnDeleteClicked(kDID);
    // One dialog in all: the tip comes instead of the question, not before it.
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().first().title, QStringLiteral("Tip"));
    EXPECT_TRUE(QFile::exists(file));
}
