/*
 * Lays the label over the combo box's edit field and follows the box through an event filter.
 * Attach makes one follower for the pair and places it at once; from then on a move, resize, show
 * or style change of the box runs Place again. The follower belongs to the combo box and dies with
 * it.
 */
#include "qkcomboxcaption.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

QKComboxCaption::QKComboxCaption(QLabel* caption, QComboBox* combo)
    : QObject(combo), m_caption(caption), m_combo(combo) {}

void QKComboxCaption::Attach(QLabel* caption, QComboBox* combo) {
    // A shared parent is required because Place sets the label's geometry in the parent's
    // coordinates.
    if (caption == nullptr || combo == nullptr || caption->parentWidget() != combo->parentWidget()) return;
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* follower = new QKComboxCaption(caption, combo);
    // The label is deleted with the shared parent, possibly before the combo box.
    QObject::connect(caption, &QObject::destroyed, follower, [follower]() { follower->m_caption = nullptr; });
    combo->installEventFilter(follower);
    follower->Place();
}

void QKComboxCaption::Place() {
    if (m_caption == nullptr) return;
    QStyleOptionComboBox option;
    option.initFrom(m_combo);
    option.editable = false;
    QRect face = m_combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_combo);
    if (!face.isValid()) face = m_combo->rect();
    // The box is at least as wide as its caption needs, in every language.
    const int need = m_caption->sizeHint().width() + (m_combo->width() - face.width());
    // A box 100 wide with a face of 76 and a caption of 90 needs 114. The comparison ends the
    // recursion when the new minimum resizes the box and the filter calls Place again.
    if (m_combo->minimumWidth() < need) m_combo->setMinimumWidth(need);
    m_caption->setGeometry(face.translated(m_combo->pos()));
    m_caption->raise();
}

bool QKComboxCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_combo) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange: Place(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
