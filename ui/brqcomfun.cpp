// The widget helpers of BRQComFun: they touch widgets, so they live with the pages and the
// session library needs no Qt Widgets.
#include "brqcomfun.h"

#include <QFile>
#include <QLayout>
#include <QStyle>
#include <QTextStream>
#include <QVariant>
#include <QWidget>

namespace {

const char kImagePlaceholder[] = "APP_EXCUTE_DIR___";

}  // namespace

void BRQComFun::SetWidgetCSSStyle(QWidget* widget, const QString& file, bool append) {
    if (!widget) return;
    QFile qss(file);
    if (!qss.open(QIODevice::ReadOnly)) return;
    QTextStream stream(&qss);
    QString text = stream.readAll();
    if (append) text = widget->styleSheet() + text;
    text.replace(QLatin1String(kImagePlaceholder), GetMyAppImagePath(false) + QLatin1Char('/'));
    widget->setStyleSheet(text);
}

void BRQComFun::SetWidgetCSSStyleForImgAbsolutePath(QWidget* widget, const QString& file, bool append) {
    if (!widget) return;
    QFile qss(file);
    if (!qss.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = qss.readAll();
    const int zero = bytes.indexOf('\0');
    QString text = QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
    if (append) text = widget->styleSheet() + text;
    widget->setStyleSheet(text);
}

QString BRQComFun::OwnStyle(const QWidget* widget, const QString& declarations) {
    if (!widget) return QString();
    QString selector = QLatin1Char('#') + widget->objectName();
    if (widget->objectName().isEmpty()) {
        // A class of a namespace is named with "--" in a selector.
        selector =
            QString::fromLatin1(widget->metaObject()->className()).replace(QLatin1String("::"), QLatin1String("--"));
    }
    return QStringLiteral("%1 { %2 }").arg(selector, declarations.trimmed());
}

void BRQComFun::SetStyleState(QWidget* widget, const char* name, const QString& value) {
    if (!widget || !name) return;
    const QVariant now = widget->property(name);
    if (now.isValid() && now.toString() == value) return;
    widget->setProperty(name, value);
    // A widget not yet polished takes the state when it is.
    if (!widget->testAttribute(Qt::WA_WState_Polished)) return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void BRQComFun::SetLayoutAllNull(QLayout* layout) {
    if (!layout) return;
    layout->setSpacing(0);
    layout->setMargin(0);
    layout->setContentsMargins(0, 0, 0, 0);
}
