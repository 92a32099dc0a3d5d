// BRQComFun: the static helpers every page uses. The resource folders, the clock and the DID
// paths come from BRQComFunCore (src/logic), which code below the pages uses without widgets;
// the style-sheet and layout helpers declared here touch widgets: GUI thread only.

#pragma once

#include "brqcomfuncore.h"

class QWidget;
class QLayout;

class BRQComFun : public BRQComFunCore {
public:
    // Loads a page's style sheet; "APP_EXCUTE_DIR___" becomes the image folder + "/".
    // A file that cannot be opened leaves the widget as it was.
    static void SetWidgetCSSStyle(QWidget* widget, const QString& file, bool append);
    // The same without the placeholder; the file is read as UTF-8 up to a zero byte.
    static void SetWidgetCSSStyleForImgAbsolutePath(QWidget* widget, const QString& file, bool append);
    static void SetLayoutAllNull(QLayout* layout);
    // The declarations as one rule that names the widget ("#objectName { ... }"; the class name
    // when it has none). A sheet without a selector reaches the widget's children too, and the
    // tool tip a widget shows takes its looks from the widget's sheet: its text would sit on the
    // widget's own picture or colours.
    static QString OwnStyle(const QWidget* widget, const QString& declarations);
    // Sets a state that a page's style sheet selects on (`[name="value"]`), and polishes the
    // widget again only when it changed: a widget with a style sheet of its own costs a style of its
    // own, made again at every change and whenever the widget moves to another parent.
    static void SetStyleState(QWidget* widget, const char* name, const QString& value);
};
