// Room for translated texts: labels, buttons and combo boxes whose form gives them a fixed width
// grow to the width their text needs (never below what the form gives), so no language cuts them.
// GUI thread only.
#pragma once

#include <QList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QTableView;

namespace labelfit {

// Gives every label of `column` one width: the form's, or the widest text's when that is more,
// so the labels of a column of rows still line up. Call again after each retranslation.
void FitColumn(const QList<QLabel*>& column);

// Lets the button grow to its text (with its padding and icon) beyond the form's maximum.
void FitButton(QAbstractButton* button);

// Lets the combo box grow to its widest entry beyond the form's maximum. Call again after the
// entries change.
void FitCombo(QComboBox* combo);

// For a combo box whose entries are longer than any width it can have: its face ends a text that
// does not fit with an ellipsis (the whole text is then its tooltip), and its drop-down opens as
// wide as the widest entry. Call WidenComboPopup again after the entries change.
void ElideComboFace(QComboBox* combo);
void WidenComboPopup(QComboBox* combo);

// Equal shares of `width` (rounded down; with `fill` the pixels left over go one each to the
// first columns), except that no column is narrower than its title needs (`need`): such a column
// keeps its need and the others share what is left. More than `width` when the titles need it.
QList<int> SpreadWidths(const QList<int>& need, int width, bool fill);

// The view's columns spread over `width` as above; a column needs its title's width, and with
// `contents` also its widest cell's.
void SpreadColumns(QTableView* view, int width, bool fill, bool contents = false);
// The view's columns fill its viewport as above, now and whenever the viewport changes size.
void SpreadColumnsOverViewport(QTableView* view, bool contents = false);

// What each column needs of `width`: its title's width (`titles`), or its widest cell's (`cells`)
// where all the columns' needs together still fit (cells taken in column order). A cell wider
// than what is left could not show whole anyway: it does not count, and ends in an ellipsis in its
// column's share instead of pushing the other columns out of sight.
QList<int> CellNeeds(const QList<int>& titles, const QList<int>& cells, int width);
// As SpreadColumnsOverViewport, each column needing what CellNeeds gives it.
void SpreadColumnsOverViewportFittingCells(QTableView* view);

}  // namespace labelfit
