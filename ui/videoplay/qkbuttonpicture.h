// Where a button picture of the video pages is read from, and how it is put on a button.
#ifndef QKBUTTONPICTURE_H
#define QKBUTTONPICTURE_H

#include <QString>

class QWidget;

class QKButtonPicture {
public:
    // The file in the image folder when it loads as a PNG there, otherwise the copy built into
    // the program under ":/html/images" (not tested: a missing one simply shows nothing).
    static QString PathOf(const QString& fileName);

    // Replaces the widget's whole style sheet by the picture as its border image, in a rule for the
    // widget alone, so its tool tip keeps the tool tip's own looks.
    static void Apply(QWidget* widget, const QString& fileName);
};

#endif  // QKBUTTONPICTURE_H
