// Where a button picture of the video pages is read from, and how it is put on a button.
//
// The pictures read are kept, decoded, while the image folder's file stays as it was (its size and
// time): every widget that shows one shares the one copy, and the check of the folder's file reads
// no picture. Any thread may ask; a lock guards the kept pictures and is held only to look one up or
// keep it (never while a file is read).
#ifndef QKBUTTONPICTURE_H
#define QKBUTTONPICTURE_H

#include <QImage>
#include <QString>

class QWidget;

class QKButtonPicture {
public:
    // The file in the image folder when it loads as a PNG there, otherwise the copy built into
    // the program under ":/html/images" (not tested: a missing one simply shows nothing). Checked
    // again only when the folder's file changed.
    static QString PathOf(const QString& fileName);

    // The picture PathOf names, as a PNG, shared (null when neither loads).
    static QImage Picture(const QString& fileName);

    // Replaces the widget's whole style sheet by the picture as its border image, in a rule for the
    // widget alone, so its tool tip keeps the tool tip's own looks.
    static void Apply(QWidget* widget, const QString& fileName);
};

#endif  // QKBUTTONPICTURE_H
