#include "brqcomtipdialog.h"

#include "brqcomfun.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The lines of `text` in `width` as a notice shows them: broken between words, and inside a word
// only where the word is wider than a line (a long compound word, a path, a size). The height of
// the lines.
qreal LayOutLines(QTextLayout& layout, qreal width, Qt::Alignment horizontal) {
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// A line break of the text is a line break of the layout.
QString LayoutText(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// The width of the line the notice's box draws around itself (its style sheet's border).
constexpr int kBoxEdge = 1;

// The notice's text: a plain, wrapped label whose lines also break inside a word that does not fit
// (QLabel breaks only between words and cuts such a word at its edges). Its height for a width is
// that of the lines it draws.
class NoticeLabel : public QLabel {
public:
    int heightForWidth(int w) const override {
        const QSize extra = Extra();
        QTextLayout layout(LayoutText(text()), font());
        return qCeil(LayOutLines(layout, qMax(w - extra.width(), 0), Qt::AlignLeft)) + extra.height();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        QTextLayout layout(LayoutText(text()), font());
        const qreal height = LayOutLines(layout, room.width(), align & Qt::AlignHorizontal_Mask);
        // In a box lower than the text and its padding (a small pane's), the padding above and
        // below gives way before the text does; the box's edge line stays clear. A text higher
        // than even that shows its top part.
        if (height > room.height()) {
            const QRect whole = rect().adjusted(0, kBoxEdge, 0, -kBoxEdge);
            room.setTop(whole.top());
            room.setBottom(whole.bottom());
        }
        qreal top = room.top();
        if (height <= room.height()) {
            if (align & Qt::AlignVCenter)
                top += (room.height() - height) / 2;
            else if (align & Qt::AlignBottom)
                top += room.height() - height;
        }
        painter.setClipRect(room);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(room.left(), top));
    }

private:
    // What the label keeps around its text: frame, padding and margin.
    QSize Extra() const {
        const QRect inner = contentsRect();
        return QSize(width() - inner.width() + 2 * margin(), height() - inner.height() + 2 * margin());
    }
};

// A box layout keeps its height for a width until it is invalidated, and a label's new text
// invalidates only its parent's top layout: the layouts nested in that one would go on answering
// the old text's height until the notice lays itself out again.
void InvalidateEveryLayout(QLayout* layout) {
    if (layout == nullptr) return;
    for (int i = 0; i < layout->count(); ++i) InvalidateEveryLayout(layout->itemAt(i)->layout());
    layout->invalidate();
}

}  // namespace

BRQComTipDialog::BRQComTipDialog(int time, const QString& text, QWidget* parent)
    : QDialog(parent), m_nTime(time), m_strText(text) {
    setObjectName(QStringLiteral("BRQComTipDialog"));

    m_ProgressBar = new QProgressBar(this);
    m_ProgressBar->setObjectName(QStringLiteral("m_ProgressBar"));
    m_nCurrentValue = 0;
    m_nMinValue = 0;
    m_nMaxValue = 0;
    m_ProgressBar->setRange(0, 35);
    m_ProgressBar->setMinimumWidth(150);
    m_nMaxValue = 35;

    connect(&m_Timer, &QTimer::timeout, this, &BRQComTipDialog::slot_hideTheWaitProgressDialog);
    m_ProgressBar->setTextVisible(false);

    auto* outer = new QVBoxLayout;
    auto* content = new QVBoxLayout;
    m_lableContent = new NoticeLabel;
    m_lableContent->setObjectName(QStringLiteral("m_lableContent"));
    m_lableContent->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_lableContent->setWordWrap(true);
    m_lableContent->setTextFormat(Qt::PlainText);
    m_lableContent->setText(m_strText);
    content->addWidget(m_lableContent);

    // Not in any layout: only the count-down step writes it. It has the dialog as parent so it
    // goes with the dialog.
    m_lableMsgBar = new QLabel(this);
    m_lableMsgBar->setObjectName(QStringLiteral("m_lableMsgBar"));
    m_lableMsgBar->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_lableMsgBar->hide();

    auto* barLayout = new QHBoxLayout;
    barLayout->addWidget(m_ProgressBar);
    outer->addLayout(content);
    outer->addLayout(barLayout);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    setLayout(outer);

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_bHideProgressBar = true;
    m_ProgressBar->hide();

    SetStyleSheet();

    setWindowFlags(Qt::FramelessWindowHint);
    setWindowOpacity(0.7);
    m_ProgressBar->hide();
}

BRQComTipDialog::~BRQComTipDialog() {
    m_Timer.stop();
}

void BRQComTipDialog::SetText(QString text) {
    if (m_lableContent == nullptr) return;
    m_lableContent->setText(text);
    // The next heightForWidth() measures this text.
    InvalidateEveryLayout(layout());
}

void BRQComTipDialog::Start(int ms, int) {
    m_nTime = ms;
    m_Timer.start(ms);
}

void BRQComTipDialog::Stop() {
    m_Timer.stop();
}

void BRQComTipDialog::SetHideCloseBtn(bool hide) {
    if (hide)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void BRQComTipDialog::SetHideTheProgressBar(bool hide) {
    m_bHideProgressBar = hide;
    if (m_ProgressBar) m_ProgressBar->setVisible(!hide);
}

void BRQComTipDialog::SetStyleSheet() {
    BRQComFun::SetWidgetCSSStyle(
        this, BRQComFun::GetMyAppStyleCssFileDirPath(false) + QStringLiteral("/common_tip_dialog.css"), true);
}

bool BRQComTipDialog::event(QEvent* e) {
    return QDialog::event(e);
}

void BRQComTipDialog::slot_hideTheWaitProgressDialog() {
    close();
}

void BRQComTipDialog::slot_UpdateSlot() {
    const int next = m_nCurrentValue + 1;
    m_nCurrentValue = (next == m_nMaxValue) ? 0 : next;
    if (m_ProgressBar) m_ProgressBar->setValue(m_nCurrentValue);
    if (m_lableMsgBar) m_lableMsgBar->setText(tr("(%1 s)").arg(m_nMaxValue - m_nCurrentValue));
}
