#include "labelfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QVariant>
#include <QtMath>

namespace labelfit {

namespace {

const char kFormMin[] = "jq_form_min_width";
const char kFormMax[] = "jq_form_max_width";
const char kSpreadContents[] = "jq_columns_spread_contents";
const char kCutCellTips[] = "jq_cut_cell_tips";
const char kCalendarFitted[] = "jq_calendar_fitted";
const char kSpreadFitting[] = "jq_columns_spread_fitting";
const char kElidedWhole[] = "jq_elided_whole";
const char kElidedFollowed[] = "jq_elided_followed";

// Shows the label's whole text (kept as a property) as ElideToRoom has it for its room.
void ApplyElided(QLabel* label) {
    label->ensurePolished();
    const Elided shown =
        ElideToRoom(label->property(kElidedWhole).toString(), label->fontMetrics(), LabelTextRoom(label));
    if (label->text() != shown.text) label->setText(shown.text);
    if (label->toolTip() != shown.tip) label->setToolTip(shown.tip);
}

// Elides the label's text again whenever its room or its font changes.
class LabelElider : public QObject {
public:
    explicit LabelElider(QLabel* label) : QObject(label), m_label(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == m_label && (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange))
            ApplyElided(m_label);
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_label;
};

// The columns spread over `width`, each needing what CellNeeds gives it.
void SpreadFittingCells(QTableView* view, int width) {
    QHeaderView* header = view->horizontalHeader();
    // Public in the base class; the table view only narrows its access.
    const QAbstractItemView* items = view;
    QList<int> titles;
    QList<int> cells;
    for (int c = 0; c < header->count(); ++c) {
        titles << header->sectionSizeHint(c);
        cells << items->sizeHintForColumn(c);
    }
    const QList<int> widths = SpreadWidths(CellNeeds(titles, cells, width), width, true);
    for (int c = 0; c < widths.size(); ++c) view->setColumnWidth(c, widths[c]);
}

// The sizes the form gave, kept on the widget the first time so a shorter text shrinks it back.
void RememberFormWidths(QWidget* w) {
    if (w->property(kFormMin).isValid()) return;
    w->setProperty(kFormMin, w->minimumWidth());
    w->setProperty(kFormMax, w->maximumWidth());
}

void SetWidths(QWidget* w, int need) {
    const int formMin = w->property(kFormMin).toInt();
    const int formMax = w->property(kFormMax).toInt();
    w->setMinimumWidth(qMax(formMin, need));
    w->setMaximumWidth(qMax(formMax, need));
}

// Spreads the columns of its view again whenever the viewport changes width (a scroll bar comes
// or goes, the page is resized). A change of height alone leaves them: a sideways scroll bar that
// goes because the user narrowed a column does not undo the user's widths.
class ColumnSpreader : public QObject {
public:
    explicit ColumnSpreader(QTableView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize) return QObject::eventFilter(watched, event);
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() == resize->oldSize().width()) return QObject::eventFilter(watched, event);
        if (m_view->property(kSpreadFitting).toBool())
            SpreadFittingCells(m_view, m_view->viewport()->width());
        else
            SpreadColumns(m_view, m_view->viewport()->width(), true, m_view->property(kSpreadContents).toBool());
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* m_view;
};

// The room the face of a combo box gives its text (as the style draws it: a pixel in on each
// side, after the icon).
int FaceRoom(const QComboBox* combo, const QStyleOptionComboBox& opt) {
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    int room = field.width() - 2;
    if (!opt.currentIcon.isNull()) room -= opt.iconSize.width() + 4;
    return room;
}

QStyleOptionComboBox FaceOption(const QComboBox* combo) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.currentText = combo->currentText();
    opt.currentIcon = combo->itemIcon(combo->currentIndex());
    opt.iconSize = combo->iconSize();
    opt.subControls = QStyle::SC_All;
    if (combo->view() && combo->view()->isVisible()) opt.state |= QStyle::State_On;
    return opt;
}

// Paints the face of a non-editable combo box as the box does, with the text elided to its room,
// and keeps the whole text as the tooltip while it is elided.
class ComboFaceElider : public QObject {
public:
    explicit ComboFaceElider(QComboBox* combo) : QObject(combo), m_combo(combo) {
        QObject::connect(combo, &QComboBox::currentTextChanged, this, [this] { UpdateTip(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_combo || m_combo->isEditable()) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
            event->type() == QEvent::StyleChange)
            UpdateTip();
        if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
        QStylePainter painter(m_combo);
        QStyleOptionComboBox opt = FaceOption(m_combo);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        opt.currentText = m_combo->fontMetrics().elidedText(opt.currentText, Qt::ElideRight, FaceRoom(m_combo, opt));
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
        return true;
    }

private:
    void UpdateTip() {
        const QStyleOptionComboBox opt = FaceOption(m_combo);
        const bool elided = m_combo->fontMetrics().horizontalAdvance(opt.currentText) > FaceRoom(m_combo, opt);
        m_combo->setToolTip(elided ? opt.currentText : QString());
    }

    QComboBox* m_combo;
};

// Shows a cut cell's whole text as its tooltip (the view's own tooltips come from the items'
// tooltip data, which these cells have none of).
class CutCellTipper : public QObject {
public:
    explicit CutCellTipper(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QString tip = CutCellTip(m_view, index);
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap),
                               m_view->viewport(), m_view->visualRect(index));
        }
        return true;
    }

private:
    QAbstractItemView* m_view;
};

// The calendar's cells: the table view inside it.
QAbstractItemView* CalendarCells(const QCalendarWidget* calendar) {
    return calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

void ApplyCalendarWidth(QCalendarWidget* calendar) {
    const QAbstractItemView* cells = CalendarCells(calendar);
    const int columns = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 7 : 8;
    const int frame = cells ? 2 * cells->frameWidth() : 0;
    calendar->setMinimumWidth(columns * CalendarColumnWidth(calendar) + frame);
}

// Fits the calendar again when what its columns show changes (watching the calendar and its cells,
// which have the new locale when the calendar hears of the change).
class CalendarFitter : public QObject {
public:
    explicit CalendarFitter(QCalendarWidget* calendar) : QObject(calendar), m_calendar(calendar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::LocaleChange || type == QEvent::FontChange || type == QEvent::StyleChange ||
            type == QEvent::Polish)
            ApplyCalendarWidth(m_calendar);
        return QObject::eventFilter(watched, event);
    }

private:
    QCalendarWidget* m_calendar;
};

}  // namespace

int CalendarColumnWidth(const QCalendarWidget* calendar) {
    const QAbstractItemView* cells = CalendarCells(calendar);
    const QWidget* drawn = cells ? static_cast<const QWidget*>(cells) : calendar;
    // The cells cut a text whose width, to the fraction of a pixel, is more than their room.
    const QFontMetricsF fm(drawn->font());
    qreal widest = 0;
    for (int day = 28; day <= 31; ++day) widest = qMax(widest, fm.horizontalAdvance(QString::number(day)));
    const QLocale locale = calendar->locale();
    const QCalendarWidget::HorizontalHeaderFormat format = calendar->horizontalHeaderFormat();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        QString name;
        if (format == QCalendarWidget::ShortDayNames)
            name = locale.dayName(day, QLocale::ShortFormat);
        else if (format == QCalendarWidget::LongDayNames)
            name = locale.dayName(day, QLocale::LongFormat);
        else if (format == QCalendarWidget::SingleLetterDayNames)
            name = locale.standaloneDayName(day, QLocale::NarrowFormat);
        widest = qMax(widest, fm.horizontalAdvance(name));
    }
    const int margin = ItemTextMargin(drawn);
    return qCeil(widest) + 2 * margin + 2;
}

void FitCalendar(QCalendarWidget* calendar) {
    if (!calendar) return;
    if (!calendar->property(kCalendarFitted).toBool()) {
        calendar->setProperty(kCalendarFitted, true);
        auto* fitter = new CalendarFitter(calendar);
        calendar->installEventFilter(fitter);
        if (QAbstractItemView* cells = CalendarCells(calendar)) cells->installEventFilter(fitter);
    }
    ApplyCalendarWidth(calendar);
}

void ElideComboFace(QComboBox* combo) {
    if (!combo || combo->property("jq_face_elided").toBool()) return;
    combo->setProperty("jq_face_elided", true);
    combo->installEventFilter(new ComboFaceElider(combo));
}

void WidenComboPopup(QComboBox* combo) {
    if (!combo) return;
    QAbstractItemView* view = combo->view();
    // The drop-down is as wide as the box at least; this makes it as wide as its widest entry,
    // with the margins the entries are drawn between (every entry, not only those in sight).
    const QFontMetrics fm = view->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) widest = qMax(widest, fm.horizontalAdvance(combo->itemText(i)));
    const int margin = ItemTextMargin(view);
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(widest + 2 * margin + scrollBar + 2 * view->frameWidth());
}

bool BreaksOneLine(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString OneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        if (BreaksOneLine(c)) c = QLatin1Char(' ');
    }
    return line;
}

Elided ElideToRoom(const QString& whole, const QFontMetrics& fm, int room) {
    const QString line = OneLine(whole);
    if (fm.horizontalAdvance(line) <= room) return Elided{line, QString()};
    return Elided{fm.elidedText(line, Qt::ElideRight, qMax(room, 0)), PlainTip(line)};
}

QString PlainTip(const QString& whole) {
    if (whole.isEmpty()) return QString();
    // Qt::convertFromPlainText leaves runs of spaces to the rich text, which collapses them.
    return QStringLiteral("<p style=\"white-space:pre\">") + OneLine(whole).toHtmlEscaped() + QStringLiteral("</p>");
}

// As QLabel lays out its text: within its contents less its margin on each side; a negative
// indent means half an "x" on the aligned side when the label has a frame.
int LabelTextRoom(const QLabel* label) {
    int room = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft) room -= indent;
    if (align & Qt::AlignRight) room -= indent;
    return room;
}

void ShowElided(QLabel* label, const QString& whole) {
    if (!label) return;
    label->setProperty(kElidedWhole, whole);
    if (!label->property(kElidedFollowed).toBool()) {
        label->setProperty(kElidedFollowed, true);
        label->installEventFilter(new LabelElider(label));
    }
    ApplyElided(label);
}

void FitColumn(const QList<QLabel*>& column) {
    int widest = 0;
    for (QLabel* label : column) {
        if (!label) continue;
        RememberFormWidths(label);
        label->ensurePolished();
        // A label's hint is never below its minimum and is kept until the label changes: measured
        // from the form's width again (setIndent drops the kept hint), a text that got shorter or
        // smaller gives its room back.
        label->setMinimumWidth(label->property(kFormMin).toInt());
        label->setIndent(label->indent());
        widest = qMax(widest, qMax(label->property(kFormMin).toInt(), label->sizeHint().width()));
    }
    for (QLabel* label : column) {
        if (label) SetWidths(label, widest);
    }
}

void FitButton(QAbstractButton* button) {
    if (!button) return;
    RememberFormWidths(button);
    button->ensurePolished();
    // The hint of a button whose maximum is below its text still measures the whole text.
    SetWidths(button, button->sizeHint().width());
}

void FitCombo(QComboBox* combo) {
    if (!combo) return;
    RememberFormWidths(combo);
    // The hint then measures the entries as they are now, not as they were first shown.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->ensurePolished();
    SetWidths(combo, combo->sizeHint().width());
}

QList<int> SpreadWidths(const QList<int>& need, int width, bool fill) {
    QList<int> widths = need;
    QList<bool> fixed;
    for (int i = 0; i < need.size(); ++i) fixed << false;
    // Columns whose title needs more than an equal share of what is left keep their need; the
    // share is worked out again without them until every other column fits in it.
    for (bool changed = true; changed;) {
        changed = false;
        int left = width;
        int open = 0;
        for (int i = 0; i < need.size(); ++i) {
            if (fixed[i])
                left -= need[i];
            else
                ++open;
        }
        if (open == 0) break;
        const int share = qMax(0, left) / open;
        int extra = fill ? qMax(0, left) - share * open : 0;
        for (int i = 0; i < need.size(); ++i) {
            if (fixed[i]) continue;
            if (need[i] > share) {
                fixed[i] = true;
                changed = true;
            }
        }
        if (changed) continue;
        for (int i = 0; i < need.size(); ++i) {
            if (fixed[i]) continue;
            // What the division leaves over goes to the first columns, one pixel each.
            widths[i] = share + (extra > 0 ? 1 : 0);
            if (extra > 0) --extra;
        }
    }
    return widths;
}

QList<int> YieldToWidth(QList<int> need, int width, int yielding, int floor) {
    if (yielding < 0 || yielding >= need.size()) return need;
    int others = 0;
    for (int c = 0; c < need.size(); ++c)
        if (c != yielding) others += need[c];
    if (others + need[yielding] > width) need[yielding] = qMax(floor, width - others);
    return need;
}

void SpreadColumns(QTableView* view, int width, bool fill, bool contents, int yielding) {
    QHeaderView* header = view->horizontalHeader();
    // Public in the base class; the table view only narrows its access.
    const QAbstractItemView* items = view;
    QList<int> need;
    for (int c = 0; c < header->count(); ++c)
        need << qMax(header->sectionSizeHint(c), contents ? items->sizeHintForColumn(c) : 0);
    if (yielding >= 0 && yielding < need.size()) {
        need = YieldToWidth(need, width, yielding, header->sectionSizeHint(yielding));
        TipCutCells(view);
    }
    const QList<int> widths = SpreadWidths(need, width, fill);
    for (int c = 0; c < widths.size(); ++c) view->setColumnWidth(c, widths[c]);
}

void TipCutCells(QAbstractItemView* view) {
    if (!view || view->property(kCutCellTips).toBool()) return;
    view->setProperty(kCutCellTips, true);
    view->viewport()->installEventFilter(new CutCellTipper(view));
}

int ItemTextMargin(const QWidget* drawn) {
    return drawn->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, drawn) + 1;
}

bool TipsCutCells(const QAbstractItemView* view) {
    return view && view->property(kCutCellTips).toBool();
}

QString CutCellTip(const QAbstractItemView* view, const QModelIndex& index) {
    if (!view || !index.isValid()) return QString();
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return QString();
    return view->sizeHintForIndex(index).width() > view->visualRect(index).width() ? text : QString();
}

void SpreadColumnsOverViewport(QTableView* view, bool contents) {
    if (!view->property("jq_columns_spread").toBool()) {
        view->setProperty("jq_columns_spread", true);
        view->viewport()->installEventFilter(new ColumnSpreader(view));
    }
    view->setProperty(kSpreadContents, contents);
    view->setProperty(kSpreadFitting, false);
    SpreadColumns(view, view->viewport()->width(), true, contents);
}

QList<int> CellNeeds(const QList<int>& titles, const QList<int>& cells, int width) {
    QList<int> need = titles;
    int total = 0;
    for (int w : titles) total += w;
    for (int c = 0; c < need.size() && c < cells.size(); ++c) {
        const int more = cells[c] - need[c];
        if (more > 0 && total + more <= width) {
            need[c] += more;
            total += more;
        }
    }
    return need;
}

void SpreadColumnsOverViewportFittingCells(QTableView* view) {
    SpreadColumnsOverViewport(view);
    view->setProperty(kSpreadFitting, true);
    SpreadFittingCells(view, view->viewport()->width());
}

}  // namespace labelfit
