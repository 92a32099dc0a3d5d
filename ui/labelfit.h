// Room for translated texts: labels, buttons and combo boxes whose form gives them a fixed width
// grow to the width their text needs (never below what the form gives), so no language cuts them;
// table columns and calendars get the room their texts need, and a cell that has to give way shows
// its whole text as tooltip; a label whose room a list sets ends a text wider than that in an
// ellipsis. GUI thread only.
#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QCalendarWidget;
class QComboBox;
class QFontMetrics;
class QLabel;
class QModelIndex;
class QTableView;
class QWidget;

namespace labelfit {

// Gives every label of `column` one width: the form's, or the widest text's when that is more,
// so the labels of a column of rows still line up. Call again after each retranslation.
void FitColumn(const QList<QLabel*>& column);

// Whether `c` would break a line of text or is a control character: tab, line feed and the other
// C0 and C1 controls, the line and paragraph separators.
bool BreaksOneLine(QChar c);

// `text` as one line: each character that BreaksOneLine shows as a space. Names stored before they
// were checked, or named by a camera, may hold such characters.
QString OneLine(const QString& text);

// What a label `room` pixels wide shows of the text `whole` (as OneLine has it) in the font `fm`
// measures: the whole text when it fits; otherwise its start ending in an ellipsis (nothing when
// not even that fits), and the whole text as tooltip (PlainTip).
struct Elided {
    QString text;
    QString tip;
};
Elided ElideToRoom(const QString& whole, const QFontMetrics& fm, int room);

// The tooltip that shows the plain text `whole` on one line as OneLine has it, every space kept
// (escaped: a tooltip takes rich text, where runs of spaces would collapse); empty for an empty text.
QString PlainTip(const QString& whole);

// The width a label draws its text in: its contents less its margin and indent.
int LabelTextRoom(const QLabel* label);

// Shows the plain text `whole` in the label as ElideToRoom has it for the label's room,
// now and whenever the label's width, font or style changes (a row's layout narrows it when a
// scroll bar comes). For labels whose width their row or cell sets, not their text.
void ShowElided(QLabel* label, const QString& whole);

// Lets the button grow to its text (with its padding and icon) beyond the form's maximum.
void FitButton(QAbstractButton* button);

// Lets the combo box grow to its widest entry beyond the form's maximum. Call again after the
// entries change.
void FitCombo(QComboBox* combo);

// Keeps the calendar (also the one a date field opens) wide enough for its columns' day names
// and day numbers in the language it shows, now and after every change of its locale or font.
void FitCalendar(QCalendarWidget* calendar);
// The least width of one column of the calendar: its widest day name or day number, with the
// margins its cells draw between.
int CalendarColumnWidth(const QCalendarWidget* calendar);

// For a combo box whose entries are longer than any width it can have: its face ends a text that
// does not fit with an ellipsis (the whole text is then its tooltip), and its drop-down opens as
// wide as the widest entry. Call WidenComboPopup again after the entries change.
void ElideComboFace(QComboBox* combo);
void WidenComboPopup(QComboBox* combo);

// Equal shares of `width` (rounded down; with `fill` the pixels left over go one each to the
// first columns), except that no column is narrower than its title needs (`need`): such a column
// keeps its need and the others share what is left. More than `width` when the titles need it.
QList<int> SpreadWidths(const QList<int>& need, int width, bool fill);

// `need` with column `yielding` narrowed, when the columns need more than `width` in all, to what
// the others leave of it, but never below `floor`.
QList<int> YieldToWidth(QList<int> need, int width, int yielding, int floor);

// The view's columns spread over `width` as above; a column needs its title's width, and with
// `contents` also its widest cell's. With `yielding` (a column), when the columns need more than
// `width`, that column gives way first (YieldToWidth, never below its title's need): its cells then
// end their texts in an ellipsis (in a view without word wrap) and show the whole text as tooltip
// (TipCutCells).
void SpreadColumns(QTableView* view, int width, bool fill, bool contents = false, int yielding = -1);

// The view's columns fill its viewport as above, now and whenever the viewport changes width
// (not its height alone: a column the user narrowed stays so when the sideways scroll bar goes).
void SpreadColumnsOverViewport(QTableView* view, bool contents = false);

// A cell of the view whose text is cut shows the whole text as its tooltip, as plain text.
void TipCutCells(QAbstractItemView* view);
// Whether TipCutCells was called for the view.
bool TipsCutCells(const QAbstractItemView* view);
// The room items keep on each side of their text: the style's margin, and a pixel more that keeps
// a text whole when columns share the width a pixel unevenly.
int ItemTextMargin(const QWidget* drawn);
// What that tooltip says: the cell's whole text when the view shows it cut, otherwise empty.
QString CutCellTip(const QAbstractItemView* view, const QModelIndex& index);
// What each column needs of `width`: its title's width (`titles`), or its widest cell's (`cells`)
// where all the columns' needs together still fit (cells taken in column order). A cell wider
// than what is left could not show whole anyway: it does not count, and ends in an ellipsis in its
// column's share instead of pushing the other columns out of sight.
QList<int> CellNeeds(const QList<int>& titles, const QList<int>& cells, int width);
// As SpreadColumnsOverViewport, each column needing what CellNeeds gives it.
void SpreadColumnsOverViewportFittingCells(QTableView* view);

}  // namespace labelfit
